/*
 * Builds the call-back form and carries its answers to the backend sender. Each text field brings
 * its own validator, while the chosen call time reaches m_chosenTime through the drop-down's
 * callback. submit() validates first; on a fault it shows one dialog worded by SsbFormIssues,
 * otherwise it passes the line edits on and returns the sender's result. The terms link opens the
 * privacy statement as a detached task, apart from submitting.
 */
#include "quitter/usecase/cravings/ssb/ssb_form.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/velmora_api_client.h"
#include "common/infrastructure/locale/current_locale.h"
#include "common/theme/app_theme.h"
#include "common/widget/app_texts.h"
#include "common/widget/dialogs/error_dialog.h"
#include "common/widget/dialogs/long_text_success_dialog.h"
#include "common/widget/text/app_text_form_field.h"
#include "common/widget/text/app_text_with_link.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/cravings/ssb/ssb_backend_sender.h"
#include "quitter/usecase/cravings/ssb/ssb_call_time_field.h"
#include "quitter/usecase/cravings/ssb/ssb_form_issues.h"
#include "quitter/usecase/cravings/ssb/ssb_phone_validator.h"
#include "quitter/usecase/credentials/api/account_fields_validator.h"

namespace {

// The sender takes the line edits themselves, not their text; the cast gives null if a field's
// editor is not a QLineEdit.
QLineEdit* ssbLineEdit(AppTextFormField* field) {
  return qobject_cast<QLineEdit*>(field->editor());
}

}  // namespace

SsbForm::SsbForm(QWidget* parent) : QWidget(parent) {
  const AppLocalizations& texts = appTexts(this);
  auto* form = new QVBoxLayout(this);
  form->setContentsMargins(0, 0, 0, 0);
  form->setSpacing(0);

  AppTextFormField::Options name;
  name.labelText = texts.ssb_form_name();
  name.autofillHints = {"name"};
  name.validator = [this](const QString& text) -> std::optional<QString> {
    // Trimmed, so a name of three spaces counts as missing, the same rule SsbFormIssues applies.
    if (text.trimmed().isEmpty()) return appTexts(this).ssb_form_name_missing();
    return std::nullopt;
  };
  m_name = new AppTextFormField(name);
  m_name->setObjectName("ssb_form_name");
  form->addWidget(m_name);
  form->addSpacing(12);

  AppTextFormField::Options phone;
  phone.labelText = texts.ssb_form_phone();
  phone.keyboardType = Qt::ImhDialableCharactersOnly;
  phone.autofillHints = {"telephoneNumber"};
  phone.validator = [this](const QString& text) {
    return SsbPhoneValidator::validate(text, appTexts(this));
  };
  m_phone = new AppTextFormField(phone);
  m_phone->setObjectName("ssb_form_phone");
  form->addWidget(m_phone);
  form->addSpacing(12);

  // Starts without a preference, matching the empty m_chosenTime, so leaving the drop-down alone
  // sends no window.
  form->addWidget(new SsbCallTimeField(
      std::nullopt, [this](std::optional<SsbCallTime> time) { m_chosenTime = time; }));
  form->addSpacing(12);

  AppTextFormField::Options email;
  email.labelText = texts.ssb_form_email();
  email.keyboardType = Qt::ImhEmailCharactersOnly;
  email.autofillHints = {"email"};
  email.validator = [this](const QString& text) {
    return AccountFieldsValidator::validateEmail(text, appTexts(this));
  };
  m_email = new AppTextFormField(email);
  m_email->setObjectName("ssb_form_email");
  form->addWidget(m_email);
  form->addSpacing(16);

  auto* terms = new AppTextWithLink(
      texts.ssb_form_tos(),
      [](const QWidget* widget) { return bodySmallSecondaryTextStyle(widget); },
      [this] {
        runDetached(showPrivacyStatementDialog(),
                    QStringLiteral("Showing the privacy statement failed"));
      });
  terms->setObjectName("ssb_form_tos");
  terms->setAlignment(Qt::AlignCenter);
  form->addWidget(terms);
}

QCoro::Task<bool> SsbForm::submit() {
  // Every field shows its own message.
  const bool nameOk = m_name->validate();
  // Each result is kept in its own variable: chaining the calls with && would stop at the first
  // bad field and leave the later ones without a message.
  const bool phoneOk = m_phone->validate();
  const bool emailOk = m_email->validate();
  if (!(nameOk && phoneOk && emailOk)) {
    co_await showFormIssuesDialog();
    co_return false;
  }
  SsbBackendSender sender(getIt<VelmoraApiClient>());
  // The sender lives in this coroutine's frame until the request ends. Nothing of the form is used
  // after this wait, and it must stay so, because the page can be deleted while the request is
  // still out.
  co_return co_await sender.sendSsbDataToBackend(this, ssbLineEdit(m_name), ssbLineEdit(m_phone),
                                                 ssbLineEdit(m_email), m_chosenTime,
                                                 CurrentLocale().getAppLocaleCode());
}

QCoro::Task<> SsbForm::showFormIssuesDialog() {
  const AppLocalizations& texts = appTexts(this);
  const std::optional<QString> issues =
      SsbFormIssues::describe(m_name->text(), m_phone->text(), m_email->text(), texts);
  // The wording is worked out afresh from the three texts, apart from the fields' validators; if
  // it finds no fault, no dialog opens.
  if (!issues) co_return;
  const ErrorDialog dialog(this, texts.ssb_form_issues_title(), *issues);
  co_await dialog.show();
}

QCoro::Task<> SsbForm::showPrivacyStatementDialog() {
  // The dialog object is a local of the coroutine, so it lives until show() completes.
  const LongTextSuccessDialog dialog(this,
                                     appTexts(this).create_user_tos().remove(QLatin1Char('\'')));
  co_await dialog.show();
}

#include "moc_ssb_form.cpp"
