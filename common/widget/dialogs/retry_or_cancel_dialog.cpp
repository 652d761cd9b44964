#include "common/widget/dialogs/retry_or_cancel_dialog.h"

#include "common/generated/app_localizations.h"

QString RetryOrCancelDialog::confirmLabel(const AppLocalizations& texts) const {
  return texts.global_retry();
}
QString RetryOrCancelDialog::cancelLabel(const AppLocalizations& texts) const {
  return texts.global_cancel();
}
