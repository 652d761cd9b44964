/*
 * Turns a captured exception into the dialog that fits it and completes once that dialog closes.
 * Both functions rethrow the pointer to learn its type, so it must hold an exception.
 */
#include "quitter/usecase/settings/settings_error_dialogs.h"

#include <optional>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/offline_exception.h"
#include "common/widget/app_texts.h"
#include "common/widget/dialogs/error_dialog.h"
#include "common/widget/dialogs/offline_dialog.h"

namespace SettingsErrorDialogs {

QCoro::Task<> showRequestError(QWidget* context, std::exception_ptr error,
                               std::function<void()> retry, bool retryFromError) {
  // A coroutine cannot await inside a catch handler. The dialog is therefore built there, while
  // the exception can be read, kept in an optional, and shown after the handler ends.
  std::optional<OfflineDialog> offline;
  std::optional<ErrorDialog> dialog;
  try {
    std::rethrow_exception(error);
  } catch (const OfflineException&) {
    offline.emplace(context, retry);
  } catch (const std::exception& e) {
    const AppLocalizations& texts = appTexts(context);
    // Only the first form passes a button label and `retry`; the other reports the failure without
    // offering another attempt.
    dialog.emplace(retryFromError ? ErrorDialog::byTitleAndException(context, e, texts.error(),
                                                                     texts.global_retry(), retry)
                                  : ErrorDialog::byTitleAndException(context, e, texts.error()));
  }
  if (offline) co_await offline->show();
  if (dialog) co_await dialog->show();
}

QCoro::Task<> showFailure(QWidget* context, std::exception_ptr error) {
  std::optional<ErrorDialog> dialog;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    dialog.emplace(ErrorDialog::byException(context, e));
  }
  if (dialog) co_await dialog->show();
}

}  // namespace SettingsErrorDialogs
