#include "common/widget/dialogs/error_dialog.h"

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/dialogs/alert_dialog.h"
#include "common/widget/modal_route_page.h"

ErrorDialog::ErrorDialog(QWidget* context, QString title, QString body,
                         std::optional<QString> buttonLabel, std::function<void()> onButtonPressed)
    : m_context(context),
      m_title(std::move(title)),
      m_body(std::move(body)),
      m_buttonLabel(std::move(buttonLabel)),
      m_onButtonPressed(std::move(onButtonPressed)) {}

QString ErrorDialog::domainFromEmail(const QString& email) {
  const qsizetype at = email.lastIndexOf('@');
  return at < 0 ? email : email.mid(at);
}

QCoro::Task<std::optional<NavigationResult>> ErrorDialog::show() const {
  const AppLocalizations& texts = appTexts(m_context);
  const QString label = m_buttonLabel       ? *m_buttonLabel
                        : m_onButtonPressed ? texts.global_retry()
                                            : texts.global_close();
  auto* button = new AppTextButton(label, {}, 8);
  button->setObjectName("error_dialog_button");
  button->setOnPressed([button, onButtonPressed = m_onButtonPressed] {
    if (!onButtonPressed) {
      AppNavigator(button).pop();
      return;
    }
    AppNavigator(button).popDone();
    onButtonPressed();
  });
  auto* dialog = new AlertDialog(m_title, AlertDialog::contentText(m_body), {button});
  dialog->setObjectName("error_dialog");
  auto* page = new ModalRoutePage(dialog, ModalRoutePage::Placement::centre, true);
  co_return co_await ModalRoutePage::show(m_context, page);
}
