#include "common/widget/login_needed_widget.h"

#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_svg.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_elevated_button.h"
#include "common/widget/scaffold/scaffold_services.h"
#include "platform/detached_task.h"

namespace {
ThemedTextLabel* centredText(const QString& text, ThemedTextLabel::StyleOf style,
                             const QString& name) {
  auto* label = new ThemedTextLabel(text, std::move(style));
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  label->setContentsMargins(32, 0, 32, 0);
  return label;
}
}  // namespace

LoginNeededWidget::LoginNeededWidget(const QString& message, QWidget* parent)
    : LocalizedWidget(parent) {
  setObjectName("login_needed_widget");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  AppSvg::Options picture;
  picture.height = 192;
  column->addWidget(
      AppSvg::asset("packages/common/assets/settings/cloud_backup/empty_state.svg", picture), 0,
      Qt::AlignHCenter);
  m_title = centredText(QString(), emptyStateTitleStyle, "login_needed_title");
  column->addWidget(m_title);
  column->addSpacing(8);
  column->addWidget(centredText(
      message, [](const QWidget*) { return AppTextStyle{}; }, "login_needed_message"));
  column->addSpacing(16);
  auto* login = new AppElevatedButton(QString(), {}, 8);
  m_login = login;
  login->setObjectName("login_needed_button");
  login->setOnPressed([login] {
    const auto services = ScaffoldServices::registered();
    if (!services) return;
    runDetached(AppNavigator(login).push(services->createLoginLandingScreen()),
                "Opening the sign-in screen");
  });
  column->addWidget(login, 0, Qt::AlignHCenter);
}

void LoginNeededWidget::retranslate(const AppLocalizations& texts) {
  m_title->setText(texts.login_needed());
  m_login->setText(texts.login());
}

#include "moc_login_needed_widget.cpp"
