/*
 * Builds the dialog for a new password and carries out the change. The Enter key and the confirm
 * button both start `confirm`, which validates the field, awaits the use case and then either
 * closes the dialog with a toast or shows the failure over it. `show` wraps the dialog in a modal
 * page and returns what that page closed with. The dialog may be destroyed while a request runs,
 * so `confirm` checks for that before it touches a member again.
 */
#include "quitter/usecase/settings/account/change_password_dialog.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <exception>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/utils/validate_new_password.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/button/password_visibility_button.h"
#include "common/widget/modal_route_page.h"
#include "common/widget/text/app_text_form_field.h"
#include "platform/detached_task.h"
#include "quitter/usecase/settings/account/change_password_use_case.h"
#include "quitter/usecase/settings/settings_error_dialogs.h"
#include "quitter/widgets/show_toast.h"

namespace {

AppTextFormField* newPasswordField(const AppLocalizations& texts,
                                   std::function<void()> onSubmitted) {
  auto* eye = new PasswordVisibilityButton;
  AppTextFormField::Options options;
  options.labelText = texts.change_password_dialog_new_password();
  options.hintText = texts.type_password();
  options.obscureText = true;
  options.autocorrect = false;
  options.enableSuggestions = false;
  options.autofillHints = {"newPassword"};
  options.autofocus = true;
  options.keyboardType = Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
  options.suffixIcon = eye;
  options.onFieldSubmitted = [onSubmitted = std::move(onSubmitted)](const QString&) {
    onSubmitted();
  };
  // Holds `texts` by reference, so the localizations must outlive the field.
  options.validator = [&texts](const QString& text) { return validateNewPassword(text, texts); };
  auto* field = new AppTextFormField(options);
  field->setObjectName("change_password_field");
  // The eye button goes into the options before the field exists, so it can be tied to the editor
  // only afterwards.
  eye->setEditor(qobject_cast<QLineEdit*>(field->editor()));
  return field;
}

QWidget* changePasswordBody(AppTextFormField* field) {
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(field);
  return body;
}

}  // namespace

// The submit callback captures `this` while the base class is still being built. That works
// because it runs on a later submit, when the members are set.
ChangePasswordDialog::ChangePasswordDialog(const AppLocalizations& texts,
                                           std::shared_ptr<ChangePasswordUseCase> changePassword,
                                           QWidget* parent)
    : AlertDialog(
          texts.change_password(),
          changePasswordBody(newPasswordField(
              texts, [this] { runDetached(confirm(), QStringLiteral("Changing the password")); })),
          {new AppTextButton(texts.global_cancel(), {}, 8),
           new AppTextButton(texts.global_confirm(), {}, 8)},
          parent),
      m_changePassword(std::move(changePassword)) {
  setObjectName("change_password_dialog");
  // The field is created inside the base class's arguments, before any member exists, so it is
  // fetched again by its object name. The two names must match.
  m_field = findChild<AppTextFormField*>("change_password_field");
  // The casts and indexes follow the button list above: 0 is cancel, 1 is confirm.
  auto* cancel = static_cast<AppTextButton*>(actions().at(0));
  cancel->setObjectName("change_password_cancel");
  cancel->setOnPressed([cancel] { AppNavigator(cancel).pop(); });
  auto* confirmButton = static_cast<AppTextButton*>(actions().at(1));
  confirmButton->setObjectName("change_password_confirm");
  confirmButton->setOnPressed(
      [this] { runDetached(confirm(), QStringLiteral("Changing the password")); });
}

QCoro::Task<std::optional<NavigationResult>> ChangePasswordDialog::show(
    QWidget* context, std::shared_ptr<ChangePasswordUseCase> changePassword) {
  auto* dialog = new ChangePasswordDialog(appTexts(context), std::move(changePassword));
  auto* page = new ModalRoutePage(dialog, ModalRoutePage::Placement::centre, false);
  co_return co_await ModalRoutePage::show(context, page);
}

QCoro::Task<> ChangePasswordDialog::confirm() {
  // Stops a second Enter or click from sending the password again while the first request is
  // running.
  if (m_sending || !m_field->validate()) co_return;
  QPointer<ChangePasswordDialog> self(this);
  // The local copy keeps the use case alive through the await even if the dialog is destroyed
  // meanwhile.
  const std::shared_ptr<ChangePasswordUseCase> changePassword = m_changePassword;
  m_sending = true;
  std::exception_ptr failure;
  try {
    co_await changePassword->launch(m_field->text());
  } catch (...) {
    // C++ does not allow `co_await` inside a catch block, so the exception is kept and shown
    // further down.
    failure = std::current_exception();
  }
  if (!self) co_return;
  // Cleared before the outcome is handled, so the user can try again after a failure.
  m_sending = false;
  if (!failure) {
    // Over the window: the dialog is gone while the toast shows.
    runDetached(showToast(window(), appTexts(this).change_password_dialog_success_toast()),
                QStringLiteral("The password toast"));
    AppNavigator(this).popDone();
    co_return;
  }
  co_await SettingsErrorDialogs::showFailure(this, failure);
}

#include "moc_change_password_dialog.cpp"
