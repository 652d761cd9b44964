#include "common/widget/dialogs/offline_dialog.h"

#include "common/generated/app_localizations.h"
#include "common/widget/app_texts.h"
#include "common/widget/dialogs/error_dialog.h"
#include "common/widget/dialogs/offline_text.h"

OfflineDialog::OfflineDialog(QWidget* context, std::function<void()> onRetry)
    : m_context(context), m_onRetry(std::move(onRetry)) {}

QCoro::Task<std::optional<NavigationResult>> OfflineDialog::show() const {
  const AppLocalizations& texts = appTexts(m_context);
  // A named dialog: GCC 12 destroys temporaries of a co_await expression twice.
  const ErrorDialog dialog(m_context, OfflineText().deviceIsOffline(texts),
                           texts.offline_dialog_check_and_retry(), std::nullopt, m_onRetry);
  co_return co_await dialog.show();
}
