/*
 * Builds the password reminder form and runs its request. Both the field's submit and the send
 * button start send(), which locks the form, awaits the use case and then either closes the screen
 * with a toast or shows a dialog. The dialog's button starts send() again or, for an unknown user,
 * signUp(), whose done ending closes this screen too. The coroutines can outlive the screen, so
 * they check a QPointer after waiting before they touch a member.
 */
#include "quitter/usecase/credentials/ui/remember_password_screen.h"

#include <QPointer>
#include <QVBoxLayout>
#include <exception>
#include <optional>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/api_exceptions.h"
#include "common/infrastructure/http/offline_exception.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_elevated_button.h"
#include "common/widget/dialogs/error_dialog.h"
#include "common/widget/dialogs/offline_dialog.h"
#include "common/widget/overlay_toast.h"
#include "common/widget/text/app_text_form_field.h"
#include "platform/detached_task.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/credentials/remember_password_use_case.h"
#include "quitter/usecase/credentials/ui/account_screen_scaffold.h"
#include "quitter/usecase/credentials/ui/busy_buttons.h"

RememberPasswordScreen::RememberPasswordScreen(
    std::shared_ptr<RememberPasswordUseCase> rememberPassword, const QString& email,
    QWidget* parent)
    : QWidget(parent), m_rememberPassword(std::move(rememberPassword)) {
  setObjectName("remember_password_screen");
  const AppLocalizations& texts = appTexts(this);
  auto* scaffold = new AccountScreenScaffold(
      {.title = texts.login_forgot_password_title(),
       .picture = "packages/common/assets/credentials/remember_password.svg",
       .pictureHeight = 256});
  QVBoxLayout* form = scaffold->column();

  AppTextFormField::Options field;
  field.text = email;
  field.labelText = texts.login_nick_or_email();
  field.hintText = texts.type_username_or_email();
  field.autofillHints = {"username", "email"};
  field.onFieldSubmitted = [this](const QString&) {
    runDetached(send(), QStringLiteral("The password reminder failed"));
  };
  m_email = new AppTextFormField(field);
  m_email->setObjectName("remember_password_email");
  form->addWidget(m_email);
  form->addSpacing(24);

  auto* sendButton = new AppElevatedButton(texts.login_forgot_password_button(), [this] {
    runDetached(send(), QStringLiteral("The password reminder failed"));
  });
  sendButton->setObjectName("remember_password_send");
  m_button = new BusyButtons(sendButton, "remember_password_progress");
  form->addWidget(m_button);
  form->addSpacing(16);
  auto* explanation =
      new ThemedTextLabel(texts.login_forgot_password_explanation(), [](const QWidget* widget) {
        const AppThemeData& theme = AppThemeData::of(widget);
        AppTextStyle style = theme.textTheme.bodyMedium;
        style.color = theme.colorScheme.onSurfaceVariant;
        return style;
      });
  explanation->setObjectName("remember_password_explanation");
  explanation->setWordWrap(true);
  explanation->setAlignment(Qt::AlignHCenter);
  form->addWidget(explanation);

  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  // Adding the scaffold to this layout also makes the screen its parent and owner.
  page->addWidget(scaffold);
}

void RememberPasswordScreen::setLoading(bool loading) {
  m_button->setBusy(loading);
  m_email->setEnabled(!loading);
}

QCoro::Task<> RememberPasswordScreen::send() {
  QPointer<RememberPasswordScreen> self(this);
  // The field's submit and the button can both arrive here, so a call made while a request is
  // under way ends without sending.
  if (m_button->isBusy()) co_return;
  if (QWidget* focused = focusWidget()) focused->clearFocus();
  setLoading(true);
  const QString email = m_email->text();
  // The coroutine holds its own reference, so the use case stays alive during the wait even if the
  // screen and its member are gone.
  const std::shared_ptr<RememberPasswordUseCase> useCase = m_rememberPassword;
  // co_await is not allowed in a catch handler, so the failure is kept here and sorted out below,
  // once the screen is known to exist.
  std::exception_ptr failure;
  try {
    co_await useCase->launch(email);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return;
  setLoading(false);
  const AppLocalizations& texts = appTexts(this);
  if (!failure) {
    // The toast belongs to the window, so it outlives this screen.
    OverlayToast toast(window(), texts.login_forgot_password_email_sent(email));
    // window() is read above, before the pop, while this screen still sits in its window.
    AppNavigator(this).pop();
    toast.show();
    co_return;
  }
  auto sendAgain = [self] {
    if (self) runDetached(self->send(), QStringLiteral("The password reminder failed"));
  };
  // Filled in the handlers and awaited after them, because a handler can't wait; at most one is
  // set.
  std::optional<OfflineDialog> offline;
  std::optional<ErrorDialog> error;
  try {
    std::rethrow_exception(failure);
  } catch (const OfflineException&) {
    offline.emplace(this, sendAgain);
  } catch (const UnknownUserException&) {
    error.emplace(this, texts.error_email_invalid(), texts.error_email_unknown(),
                  texts.create_your_user(), [self] {
                    if (self) runDetached(self->signUp(), QStringLiteral("The sign-up failed"));
                  });
  } catch (const std::exception& e) {
    // Handlers are tried in order, so this general one must stay last. A failure not derived from
    // std::exception passes through to runDetached().
    error.emplace(ErrorDialog::byTitleAndException(this, e, texts.error_email_invalid(),
                                                   texts.global_retry(), sendAgain));
  }
  if (offline) co_await offline->show();
  if (error) co_await error->show();
}

QCoro::Task<> RememberPasswordScreen::signUp() {
  QPointer<RememberPasswordScreen> self(this);
  QWidget* signUpScreen =
      AppScreens::create({ScreenNames::kEmailSignUp, {}}, QStringLiteral("/email-sign-up"));
  const AppNavigator::MaybeResult ended = co_await AppNavigator(this).push(signUpScreen);
  // Only a finished sign-up closes this screen, and popDone() passes the done ending on to whoever
  // opened it. Leaving the sign-up returns here.
  if (self && ended && ended->isDone()) AppNavigator(self).popDone();
}

#include "moc_remember_password_screen.cpp"
