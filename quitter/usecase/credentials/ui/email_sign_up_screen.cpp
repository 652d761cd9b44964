/*
 * Builds the sign-up form and creates an account from it. The button and the password field's
 * submit both lead to signUp(), which validates both fields, locks the form, awaits the use case
 * and then closes the screen with a toast or shows an error dialog that fits the failure. A failed
 * check turns on validation while typing for the rest of the screen's life. The coroutine runs
 * detached, so it tests a QPointer after the await before it touches the screen.
 */
#include "quitter/usecase/credentials/ui/email_sign_up_screen.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <exception>
#include <optional>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/api_exceptions.h"
#include "common/navigation/app_navigator.h"
#include "common/utils/validate_new_password.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_elevated_button.h"
#include "common/widget/dialogs/error_dialog.h"
#include "common/widget/overlay_toast.h"
#include "common/widget/text/app_text_form_field.h"
#include "platform/detached_task.h"
#include "quitter/usecase/credentials/api/account_fields_validator.h"
#include "quitter/usecase/credentials/email_sign_up_use_case.h"
#include "quitter/usecase/credentials/ui/account_screen_scaffold.h"
#include "quitter/usecase/credentials/ui/busy_buttons.h"
#include "quitter/usecase/credentials/ui/legal/accept_tos_widget.h"
#include "common/widget/button/password_visibility_button.h"

EmailSignUpScreen::EmailSignUpScreen(std::shared_ptr<EmailSignUpUseCase> signUpUseCase,
                                     QWidget* parent)
    : QWidget(parent), m_signUp(std::move(signUpUseCase)) {
  setObjectName("email_sign_up_screen");
  const AppLocalizations& texts = appTexts(this);
  auto* scaffold =
      new AccountScreenScaffold({.title = texts.create_your_user(),
                                 .picture = "packages/common/assets/credentials/signin.svg",
                                 .pictureHeight = 200});
  QVBoxLayout* fields = scaffold->column();

  AppTextFormField::Options email;
  email.labelText = texts.create_user_email();
  email.hintText = texts.type_email();
  email.keyboardType = Qt::ImhEmailCharactersOnly;
  email.autofillHints = {"email"};
  email.autocorrect = false;
  // The texts are looked up on each check, so a message is in the language the screen has at that
  // moment.
  email.validator = [this](const QString& text) {
    return AccountFieldsValidator::validateEmail(text, appTexts(this));
  };
  email.onChanged = [this](const QString&) {
    if (m_validateAsTyped) m_email->validate();
  };
  // The password field is created further down; this is sound because the member is read only once
  // the user submits the address.
  email.onFieldSubmitted = [this](const QString&) { m_password->editor()->setFocus(); };
  m_email = new AppTextFormField(email);
  m_email->setObjectName("sign_up_email");
  fields->addWidget(m_email);
  fields->addSpacing(12);

  // Made first because the field takes it as its suffix icon, and joined to the editor only after
  // the field has created one.
  auto* eye = new PasswordVisibilityButton;
  AppTextFormField::Options password;
  password.labelText = texts.create_user_password();
  password.hintText = texts.type_password();
  password.obscureText = true;
  password.autocorrect = false;
  password.enableSuggestions = false;
  password.keyboardType = Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
  password.autofillHints = {"newPassword"};
  password.suffixIcon = eye;
  password.validator = [this](const QString& text) {
    return validateNewPassword(text, appTexts(this));
  };
  password.onChanged = [this](const QString&) {
    if (m_validateAsTyped) m_password->validate();
  };
  password.onFieldSubmitted = [this](const QString&) {
    runDetached(signUp(), QStringLiteral("The e-mail sign-up failed"));
  };
  m_password = new AppTextFormField(password);
  m_password->setObjectName("sign_up_password");
  eye->setEditor(qobject_cast<QLineEdit*>(m_password->editor()));
  fields->addWidget(m_password);
  fields->addSpacing(16);

  fields->addWidget(new AcceptTosWidget(AcceptTosWidgetFor::createUser));
  fields->addSpacing(16);

  auto* createButton = new AppElevatedButton(texts.create_user_button(), [this] {
    runDetached(signUp(), QStringLiteral("The e-mail sign-up failed"));
  });
  createButton->setObjectName("sign_up_button");
  m_button = new BusyButtons(createButton, "sign_up_progress");
  fields->addWidget(m_button);
  fields->addSpacing(32);

  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(scaffold);
}

void EmailSignUpScreen::setLoading(bool loading) {
  m_button->setBusy(loading);
  m_email->setEnabled(!loading);
  m_password->setEnabled(!loading);
}

QCoro::Task<> EmailSignUpScreen::signUp() {
  QPointer<EmailSignUpScreen> self(this);
  if (m_button->isBusy()) co_return;
  // Both fields show their message, not only the first that fails.
  const bool emailValid = m_email->validate();
  const bool passwordValid = m_password->validate();
  if (!emailValid || !passwordValid) {
    m_validateAsTyped = true;
    co_return;
  }
  // Clearing the focus first keeps Qt from moving it to the next widget when the fields are
  // disabled.
  if (QWidget* focused = focusWidget()) focused->clearFocus();
  setLoading(true);
  // The trimmed copy lives in the coroutine, so the domain dialog after the await names the same
  // address that was sent. The password is not trimmed, since spaces may belong to it.
  const QString email = m_email->text().trimmed();
  // Holds the use case for the length of the call, even if the screen and its own reference are
  // gone by then.
  const std::shared_ptr<EmailSignUpUseCase> useCase = m_signUp;
  std::optional<LoginUseCaseResult> result;
  // The failure is carried out of the handler because the dialog has to be awaited, which a catch
  // block does not permit.
  std::exception_ptr failure;
  try {
    result = co_await useCase->launch(email, m_password->text());
  } catch (...) {
    failure = std::current_exception();
  }
  // The user may have left while the request ran; the members must not be used then.
  if (!self) co_return;
  setLoading(false);
  if (result) {
    // The toast is created from this screen, so it is shown before the screen is popped.
    OverlayToast(this, appTexts(this).user_signup_success()).show();
    AppNavigator(this).popDone(QVariant::fromValue(result->quitter));
    co_return;
  }
  std::optional<ErrorDialog> error;
  try {
    // With no result the handler above has run, so there is an exception to rethrow. Handlers are
    // tried in order, which is why the refused domain, with a dialog of its own, stands before the
    // general case.
    std::rethrow_exception(failure);
  } catch (const EmailDomainNotWhitelistedException&) {
    error.emplace(ErrorDialog::emailDomainNotWhitelisted(this, email));
  } catch (const std::exception& e) {
    error.emplace(ErrorDialog::byTitleAndException(this, e, appTexts(this).signup_failed()));
  } catch (...) {
    // Something not derived from std::exception carries no message to show, so the general
    // unknown-error text is used.
    error.emplace(this, appTexts(this).signup_failed(), appTexts(this).error_unknown());
  }
  if (error) co_await error->show();
}

#include "moc_email_sign_up_screen.cpp"
