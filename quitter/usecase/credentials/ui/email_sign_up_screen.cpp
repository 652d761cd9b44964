#include "quitter/usecase/credentials/ui/email_sign_up_screen.h"

#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <exception>
#include <optional>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/api_exceptions.h"
#include "common/navigation/app_navigator.h"
#include "common/utils/validate_new_password.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_elevated_button.h"
#include "common/widget/circular_progress_indicator.h"
#include "common/widget/dialogs/error_dialog.h"
#include "common/widget/overlay_toast.h"
#include "common/widget/text/app_text_form_field.h"
#include "platform/detached_task.h"
#include "quitter/usecase/credentials/api/account_fields_validator.h"
#include "quitter/usecase/credentials/email_sign_up_use_case.h"
#include "quitter/usecase/credentials/ui/legal/accept_tos_widget.h"
#include "quitter/usecase/credentials/ui/password_eye_button.h"
#include "quitter/usecase/credentials/ui/sign_up_page.h"

EmailSignUpScreen::EmailSignUpScreen(std::shared_ptr<EmailSignUpUseCase> signUpUseCase,
                                     QWidget* parent)
    : QWidget(parent), m_signUp(std::move(signUpUseCase)) {
  setObjectName("email_sign_up_screen");
  const AppLocalizations& texts = appTexts(this);
  auto* form = new QWidget;
  auto* fields = new QVBoxLayout(form);
  fields->setContentsMargins(0, 0, 0, 0);
  fields->setSpacing(0);

  AppTextFormField::Options email;
  email.labelText = texts.create_user_email();
  email.hintText = texts.type_email();
  email.keyboardType = Qt::ImhEmailCharactersOnly;
  email.autofillHints = {"email"};
  email.autocorrect = false;
  email.validator = [this](const QString& text) {
    return AccountFieldsValidator::validateEmail(text, appTexts(this));
  };
  email.onChanged = [this](const QString&) {
    if (m_validateAsTyped) m_email->validate();
  };
  email.onFieldSubmitted = [this](const QString&) { m_password->editor()->setFocus(); };
  m_email = new AppTextFormField(email);
  m_email->setObjectName("sign_up_email");
  fields->addWidget(m_email);
  fields->addSpacing(12);

  auto* eye = new PasswordEyeButton;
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
  connect(eye, &QAbstractButton::toggled, this, [this](bool shown) {
    if (auto* line = qobject_cast<QLineEdit*>(m_password->editor())) {
      line->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    }
  });
  fields->addWidget(m_password);
  fields->addSpacing(16);

  fields->addWidget(new AcceptTosWidget(AcceptTosWidgetFor::createUser));
  fields->addSpacing(16);

  m_button = new QStackedWidget;
  auto* createButton = new AppElevatedButton(texts.create_user_button(), [this] {
    runDetached(signUp(), QStringLiteral("The e-mail sign-up failed"));
  });
  createButton->setObjectName("sign_up_button");
  m_button->addWidget(createButton);
  auto* progress = new CircularProgressIndicator;
  progress->setObjectName("sign_up_progress");
  m_button->addWidget(progress);
  // The progress takes the button's place without moving what is below.
  m_button->setFixedHeight(createButton->sizeHint().height());
  fields->addWidget(m_button);

  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(new SignUpPage(texts.create_your_user(), form));
}

void EmailSignUpScreen::setLoading(bool loading) {
  m_button->setCurrentIndex(loading ? 1 : 0);
  m_email->setEnabled(!loading);
  m_password->setEnabled(!loading);
}

QCoro::Task<> EmailSignUpScreen::signUp() {
  QPointer<EmailSignUpScreen> self(this);
  if (m_button->currentIndex() == 1) co_return;
  // Both fields show their message, not only the first that fails.
  const bool emailValid = m_email->validate();
  const bool passwordValid = m_password->validate();
  if (!emailValid || !passwordValid) {
    m_validateAsTyped = true;
    co_return;
  }
  if (QWidget* focused = focusWidget()) focused->clearFocus();
  setLoading(true);
  const QString email = m_email->text().trimmed();
  const std::shared_ptr<EmailSignUpUseCase> useCase = m_signUp;
  std::optional<LoginUseCaseResult> result;
  std::exception_ptr failure;
  try {
    result = co_await useCase->launch(email, m_password->text());
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return;
  setLoading(false);
  if (result) {
    OverlayToast(this, appTexts(this).user_signup_success()).show();
    AppNavigator(this).popDone(QVariant::fromValue(result->quitter));
    co_return;
  }
  std::optional<ErrorDialog> error;
  try {
    std::rethrow_exception(failure);
  } catch (const EmailDomainNotWhitelistedException&) {
    error.emplace(ErrorDialog::emailDomainNotWhitelisted(this, email));
  } catch (const std::exception& e) {
    error.emplace(ErrorDialog::byTitleAndException(this, e, appTexts(this).signup_failed()));
  } catch (...) {
    error.emplace(this, appTexts(this).signup_failed(), appTexts(this).error_unknown());
  }
  if (error) co_await error->show();
}
