#include "quitter/widgets/failure_dialog.h"

#include <optional>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/offline_exception.h"
#include "common/widget/app_texts.h"
#include "common/widget/dialogs/error_dialog.h"
#include "common/widget/dialogs/offline_dialog.h"

FailureDialog::FailureDialog(QWidget* context, std::exception_ptr failure,
                             std::function<void()> retry)
    : m_context(context), m_failure(std::move(failure)), m_retry(std::move(retry)) {}

QCoro::Task<> FailureDialog::show() const {
  if (!m_context) co_return;
  std::optional<ErrorDialog> error;
  try {
    std::rethrow_exception(m_failure);
  } catch (const OfflineException&) {
  } catch (const std::exception& other) {
    error = ErrorDialog::byTitleAndException(m_context, other, appTexts(m_context).error());
  }
  if (error) {
    co_await error->show();
    co_return;
  }
  const OfflineDialog offline(m_context, m_retry);
  co_await offline.show();
}
