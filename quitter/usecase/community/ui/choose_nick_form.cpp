/*
 * Lets the user pick a nick and saves it, closing the page on success. Text passes through
 * check(), which puts a refusal from the server ahead of the local rules, so the field shows both
 * kinds of error in the same way. save() validates, runs the use case and sorts a failure into a
 * field error, an offline dialog with a retry, or the general error dialog.
 */
#include "quitter/usecase/community/ui/choose_nick_form.h"

#include <QPointer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/api_exceptions.h"
#include "common/infrastructure/http/offline_exception.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_texts.h"
#include "common/widget/dialogs/error_dialog.h"
#include "common/widget/dialogs/offline_dialog.h"
#include "common/widget/text/app_text_form_field.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/community/choose_nick_use_case.h"
#include "quitter/usecase/credentials/api/account_fields_validator.h"

namespace {

// The shared error dialog titled "error".
ErrorDialog errorDialogFor(QWidget* context, std::exception_ptr failure) {
  const AppLocalizations& texts = appTexts(context);
  // An exception_ptr cannot be inspected directly; rethrowing it is how its type is found.
  // Anything not derived from std::exception carries no message, hence the empty text below.
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return ErrorDialog::byTitleAndException(context, error, texts.error());
  } catch (...) {
    return ErrorDialog(context, texts.error(), QString());
  }
}

}  // namespace

ChooseNickForm::ChooseNickForm(const QString& nick, QWidget* parent) : QWidget(parent) {
  setObjectName("choose_nick_form");
  const AppLocalizations& texts = appTexts(this);
  AppTextFormField::Options options;
  options.text = nick;
  options.labelText = texts.create_user_nick();
  options.hintText = texts.type_nick();
  options.autofillHints = {"newUsername"};
  options.autocorrect = false;
  options.enableSuggestions = false;
  options.validator = [this](const QString& text) { return check(text); };
  options.onChanged = [this](const QString&) {
    // Cleared before validate(), which calls check() and would otherwise report the old refusal
    // for the new text. After a failed save each edit is checked until the text passes; then
    // typing is left alone until the next failed save.
    m_serverError.reset();
    if (m_checking) m_checking = !m_field->validate();
  };
  options.onFieldSubmitted = [this](const QString&) { runDetached(save(), "Saving the nick"); };
  m_field = new AppTextFormField(options);
  m_field->setObjectName("choose_nick_field");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_field);
}

std::optional<QString> ChooseNickForm::check(const QString& text) const {
  if (m_serverError) return m_serverError;
  return AccountFieldsValidator::validateNick(text, appTexts(this));
}

void ChooseNickForm::setBusy(bool busy) {
  m_busy = busy;
  emit busyChanged(busy);
}

QCoro::Task<> ChooseNickForm::save() {
  if (m_busy) co_return;
  // Without this, a nick the server refused once could not be submitted again unchanged.
  m_serverError.reset();
  if (!m_field->validate()) {
    m_checking = true;
    co_return;
  }
  // The form may be destroyed while the use case runs, so no member is touched after the wait
  // until this pointer has been tested.
  QPointer<ChooseNickForm> self(this);
  setBusy(true);
  const std::shared_ptr<ChooseNickUseCase> useCase = getIt<ChooseNickUseCase>();
  std::exception_ptr failure;
  try {
    const QString nick = m_field->text();
    co_await useCase->launch(nick);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return;
  // Comes before the dialogs, since a retry calls save() again and would return at once if the
  // form were still busy.
  setBusy(false);
  if (!failure) {
    AppNavigator(this).popDone();
    co_return;
  }
  // A coroutine cannot wait inside a handler: the dialogs are shown after it.
  bool offline = false;
  try {
    std::rethrow_exception(failure);
  } catch (const NickExistingException&) {
    m_serverError = appTexts(this).error_nick_existing();
    m_checking = true;
    // Makes the field call check() again, which now returns the server's error and so displays it.
    m_field->validate();
    co_return;
  } catch (const OfflineException&) {
    offline = true;
  } catch (...) {
  }
  if (offline) {
    const OfflineDialog dialog(this, [self] {
      if (self) runDetached(self->save(), "Saving the nick again");
    });
    co_await dialog.show();
    co_return;
  }
  const ErrorDialog dialog = errorDialogFor(this, failure);
  co_await dialog.show();
}

#include "moc_choose_nick_form.cpp"
