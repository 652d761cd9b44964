/*
 * Lays out a full-page account notice around content that a subclass supplies. The constructor
 * stores the content callback and prepares an empty layout. The visible tree is built in
 * retranslate(), which asks the callback for the texts of the given localization and puts a new
 * scaffold in place of the previous one.
 */
#include "quitter/usecase/profile/ui/account/account_notification_page.h"

#include <QPointer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_svg.h"
#include "common/widget/button/app_elevated_button.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "quitter/usecase/profile/profile_assets.h"

namespace {

ThemedTextLabel* accountPageText(const QString& text, const QString& name,
                                 ThemedTextLabel::StyleOf style) {
  auto* label = new ThemedTextLabel(text, std::move(style));
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  return label;
}

}  // namespace

AccountNotificationPage::AccountNotificationPage(ContentOf contentOf, QWidget* parent)
    : LocalizedWidget(parent), m_contentOf(std::move(contentOf)) {
  initProfileAssets();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

void AccountNotificationPage::retranslate(const AppLocalizations& texts) {
  const Content content = m_contentOf(texts);
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(16, 0, 16, 0);
  column->setSpacing(0);
  // This stretch and the equal one after the texts share the spare height, which keeps the picture
  // and texts near the middle and the button at the bottom.
  column->addStretch(1);
  AppSvg::Options picture;
  picture.height = 120;
  auto* icon = AppSvg::asset("packages/common/assets/account/" + content.icon + ".svg", picture);
  icon->setObjectName("account_page_picture");
  column->addWidget(icon);
  column->addSpacing(24);
  column->addWidget(accountPageText(content.title, "account_page_title", emptyStateTitleStyle));
  column->addSpacing(8);
  const auto bodyStyle = [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodyMedium; };
  column->addWidget(accountPageText(content.body, "account_page_body", bodyStyle));
  if (content.expansion) {
    column->addSpacing(8);
    column->addWidget(accountPageText(*content.expansion, "account_page_expansion", bodyStyle));
  }
  column->addSpacing(48);
  column->addStretch(1);
  // The button's callback holds a guarded pointer, so a call after the page is gone does nothing.
  const QPointer<QWidget> self(this);
  auto* close = new AppElevatedButton(texts.global_close(), [self] {
    if (self) AppNavigator(self).pop();
  });
  close->setObjectName("account_page_close");
  column->addWidget(close, 0, Qt::AlignHCenter);
  column->addSpacing(8);
  column->addWidget(new SafeBottomBox);
  auto* scaffold = new AppScaffold({.showTitle = false, .body = body});
  layout()->addWidget(scaffold);
  // The old scaffold is hidden at once but deleted only from the event loop, so a retranslation
  // started by one of its own widgets does not destroy that widget while it is still running. On
  // the first call there is nothing to replace.
  if (m_scaffold) {
    m_scaffold->hide();
    m_scaffold->deleteLater();
  }
  m_scaffold = scaffold;
}

#include "moc_account_notification_page.cpp"
