/*
 * Builds the sign-in form and runs one sign-in attempt at a time. The button and the password
 * field's submit both start login(), which checks the name, locks the form, awaits the use case,
 * then closes the screen with the account's quit data or shows a dialog. setLoading() sets the
 * busy state that login() reads to drop a second start. The coroutines run detached and may
 * outlast the widget, so each holds a QPointer and tests it after its await before using the
 * screen again.
 */
#include "quitter/usecase/credentials/ui/email_login_screen.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <exception>
#include <optional>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/offline_exception.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_elevated_button.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/dialogs/error_dialog.h"
#include "common/widget/dialogs/offline_dialog.h"
#include "common/widget/text/app_text_form_field.h"
#include "platform/detached_task.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/credentials/login_use_case.h"
#include "quitter/usecase/credentials/ui/account_screen_scaffold.h"
#include "quitter/usecase/credentials/ui/busy_buttons.h"
#include "common/widget/button/password_visibility_button.h"

EmailLoginScreen::EmailLoginScreen(std::shared_ptr<LoginUseCase> loginUseCase, QWidget* parent)
    : QWidget(parent), m_login(std::move(loginUseCase)) {
  setObjectName("email_login_screen");
  const AppLocalizations& texts = appTexts(this);
  auto* scaffold =
      new AccountScreenScaffold({.title = texts.login_with_email(),
                                 .picture = "packages/common/assets/credentials/signin.svg",
                                 .pictureHeight = 251});
  QVBoxLayout* form = scaffold->column();

  AppTextFormField::Options nickOrEmail;
  nickOrEmail.labelText = texts.login_nick_or_email();
  nickOrEmail.hintText = texts.type_username_or_email();
  nickOrEmail.autofillHints = {"username", "email"};
  // Captured by value below, so the validator keeps its own copy of the message.
  const QString missing = texts.type_username_or_email();
  nickOrEmail.validator = [missing](const QString& text) -> std::optional<QString> {
    if (text.isEmpty()) return missing;
    return std::nullopt;
  };
  // The member is read when the text changes, not when the lambda is made, so the callback can be
  // set before the field exists.
  nickOrEmail.onChanged = [this](const QString&) {
    if (m_validateAsTyped) m_nickOrEmail->validate();
  };
  m_nickOrEmail = new AppTextFormField(nickOrEmail);
  m_nickOrEmail->setObjectName("login_nick_or_email");
  form->addWidget(m_nickOrEmail);
  form->addSpacing(12);

  AppTextFormField::Options password;
  password.labelText = texts.create_user_password();
  password.hintText = texts.type_password();
  password.obscureText = true;
  password.autofillHints = {"password"};
  // The eye goes into the options before the field is built, but the editor it controls exists
  // only afterwards; setEditor() therefore follows the construction.
  auto* eye = new PasswordVisibilityButton;
  password.suffixIcon = eye;
  password.onFieldSubmitted = [this](const QString&) {
    runDetached(login(), QStringLiteral("The e-mail sign-in failed"));
  };
  m_password = new AppTextFormField(password);
  m_password->setObjectName("login_password");
  eye->setEditor(qobject_cast<QLineEdit*>(m_password->editor()));
  form->addWidget(m_password);
  form->addSpacing(24);

  auto* loginButton = new AppElevatedButton(
      texts.login(), [this] { runDetached(login(), QStringLiteral("The e-mail sign-in failed")); });
  loginButton->setObjectName("login_button");
  m_button = new BusyButtons(loginButton, "login_progress");
  form->addWidget(m_button);
  form->addSpacing(8);
  m_forgotPassword = new AppTextButton(texts.login_forgot_password(), [this] {
    runDetached(rememberPassword(), QStringLiteral("The password reminder failed"));
  });
  m_forgotPassword->setObjectName("login_forgot_password");
  form->addWidget(m_forgotPassword, 0, Qt::AlignHCenter);

  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(scaffold);
}

void EmailLoginScreen::setLoading(bool loading) {
  m_button->setBusy(loading);
  m_nickOrEmail->setEnabled(!loading);
  m_password->setEnabled(!loading);
  m_forgotPassword->setEnabled(!loading);
}

QCoro::Task<> EmailLoginScreen::login() {
  QPointer<EmailLoginScreen> self(this);
  if (m_button->isBusy()) co_return;
  // Only the name is checked here; the password goes to the use case as typed.
  if (!m_nickOrEmail->validate()) {
    m_validateAsTyped = true;
    co_return;
  }
  // Qt passes the focus on to another widget when the focused one is disabled, so it is cleared
  // before the form is locked.
  if (QWidget* focused = focusWidget()) focused->clearFocus();
  setLoading(true);
  // This copy keeps the use case alive should the screen be destroyed during the await.
  const std::shared_ptr<LoginUseCase> useCase = m_login;
  std::optional<LoginUseCaseResult> result;
  // co_await is not allowed inside a catch handler, so the exception is kept here and sorted once
  // the handler has ended.
  std::exception_ptr failure;
  try {
    result = co_await useCase->launch(m_nickOrEmail->text(), m_password->text());
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return;
  // The busy state must end before the offline dialog can retry, or the new login() would return
  // at once.
  setLoading(false);
  if (result) {
    AppNavigator(this).popDone(QVariant::fromValue(result->quitter));
    co_return;
  }
  std::optional<OfflineDialog> offline;
  std::optional<ErrorDialog> error;
  try {
    std::rethrow_exception(failure);
  } catch (const OfflineException&) {
    // A retry is a fresh login() that reads both fields again.
    offline.emplace(this, [self] {
      if (self) runDetached(self->login(), QStringLiteral("The e-mail sign-in failed"));
    });
  } catch (const std::exception& e) {
    error.emplace(ErrorDialog::byTitleAndException(this, e, appTexts(this).login_failed()));
  }
  if (offline) co_await offline->show();
  if (error) co_await error->show();
}

QCoro::Task<> EmailLoginScreen::rememberPassword() {
  QPointer<EmailLoginScreen> self(this);
  QWidget* reminder = AppScreens::create(
      {ScreenNames::kRememberPassword, {{"email", m_nickOrEmail->text().trimmed()}}},
      QStringLiteral("/remember-password"));
  const AppNavigator::MaybeResult ended = co_await AppNavigator(this).push(reminder);
  // When the reminder ends with "done", this screen closes too, with no quit data attached.
  if (self && ended && ended->isDone()) AppNavigator(self).popDone();
}

#include "moc_email_login_screen.cpp"
