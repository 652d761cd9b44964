#include "common/widget/dialogs/error_dialog.h"

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/api_error_message_mapper.h"
#include "common/infrastructure/http/api_exceptions.h"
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

ErrorDialog ErrorDialog::byException(QWidget* context, const std::exception& exception) {
  const ApiErrorMessageMapper mapper(appTexts(context));
  return ErrorDialog(context, mapper.getTitleForException(exception),
                     mapper.getBodyForException(exception));
}

ErrorDialog ErrorDialog::byTitleAndException(QWidget* context, const std::exception& exception,
                                             const QString& title,
                                             std::optional<QString> buttonLabel,
                                             std::function<void()> onButtonPressed) {
  const ApiErrorMessageMapper mapper(appTexts(context));
  return ErrorDialog(context, title, mapper.getBodyForException(exception), std::move(buttonLabel),
                     std::move(onButtonPressed));
}

ErrorDialog ErrorDialog::emailDomainNotWhitelisted(QWidget* context, const QString& email) {
  const AppLocalizations& texts = appTexts(context);
  const ApiErrorMessageMapper mapper(texts);
  return ErrorDialog(context,
                     texts.error_email_domain_not_whitelisted_title(domainFromEmail(email)),
                     mapper.getBodyForException(EmailDomainNotWhitelistedException()));
}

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
