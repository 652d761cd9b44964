#include "common/widget/dialogs/download_mobile_app_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/url_launcher/app_url_launcher.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_svg.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/button/round_corners_inkwell.h"
#include "common/widget/dialogs/alert_dialog.h"
#include "common/widget/modal_route_page.h"
#include "platform/detached_task.h"

namespace {

const QString kAssets = QStringLiteral("packages/common/assets/download_mobile_app/");

QWidget* badge(const QString& asset, const QString& url, const QString& name) {
  AppSvg::Options options;
  options.height = 40;
  auto* well = new RoundCornersInkWell(AppSvg::asset(kAssets + asset, options), [url] {
    runDetached(AppUrlLauncher().openExternalApplication(url), "Opening a store listing");
  });
  well->setObjectName(name);
  return well;
}

QWidget* content(const AppLocalizations& texts) {
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* body = AlertDialog::contentText(texts.download_mobile_app_dialog_body());
  body->setAlignment(Qt::AlignCenter);
  column->addWidget(body);
  column->addSpacing(24);
  auto* qr = new QWidget;
  qr->setObjectName("qr_code_box");
  qr->setFixedSize(200, 200);
  qr->setAutoFillBackground(true);
  QPalette white = qr->palette();
  white.setColor(QPalette::Window, Qt::white);
  qr->setPalette(white);
  AppSvg::Options square;
  square.width = 200;
  square.height = 200;
  auto* code = AppSvg::asset(kAssets + "install-mobile-app-qr-code.svg", square);
  (new QVBoxLayout(qr))->setContentsMargins(0, 0, 0, 0);
  qr->layout()->addWidget(code);
  column->addWidget(qr, 0, Qt::AlignHCenter);
  column->addSpacing(16);
  auto* badges = new QHBoxLayout;
  badges->setSpacing(16);
  badges->addStretch(1);
  badges->addWidget(
      badge("app-store-en.svg", DownloadMobileAppDialog::appStoreUrl(), "app_store_badge"));
  badges->addWidget(
      badge("google-play-en.svg", DownloadMobileAppDialog::googlePlayUrl(), "google_play_badge"));
  badges->addStretch(1);
  column->addLayout(badges);
  return box;
}

}  // namespace

QString DownloadMobileAppDialog::appStoreUrl() {
  return qEnvironmentVariable("VELMORA_APP_STORE_URL", "https://apps.apple.com/app/velmora");
}

QString DownloadMobileAppDialog::googlePlayUrl() {
  return qEnvironmentVariable("VELMORA_GOOGLE_PLAY_URL",
                              "https://play.google.com/store/apps/details?id=app.velmora");
}

QCoro::Task<std::optional<NavigationResult>> DownloadMobileAppDialog::show() const {
  const AppLocalizations& texts = appTexts(m_context);
  const QString title = m_trigger == DownloadMobileAppDialogTrigger::launchedAutomatically
                            ? texts.download_mobile_app_dialog_title()
                            : texts.install_mobile_app_title();
  auto* close = new AppTextButton(texts.global_close(), {}, 8);
  close->setObjectName("download_mobile_app_close");
  close->setOnPressed([close] { AppNavigator(close).pop(std::nullopt); });
  auto* dialog = new AlertDialog(title, content(texts), {close});
  dialog->setObjectName("download_mobile_app_dialog");
  auto* page = new ModalRoutePage(dialog, ModalRoutePage::Placement::centre, true);
  co_return co_await ModalRoutePage::show(m_context, page);
}
