#include "common/widget/dialogs/confirm_cancel_dialog.h"

#include "common/generated/app_localizations.h"

QString ConfirmCancelDialog::confirmLabel(const AppLocalizations& texts) const {
  return texts.global_confirm();
}
QString ConfirmCancelDialog::cancelLabel(const AppLocalizations& texts) const {
  return texts.global_cancel();
}
