#include "quitter/usecase/credentials/ui/delete_account_dialog.h"

#include "common/generated/app_localizations.h"
#include "common/widget/app_texts.h"
#include "common/widget/dialogs/confirm_cancel_dialog.h"

QCoro::Task<bool> DeleteAccountDialog::show(QWidget* context) {
  const AppLocalizations& texts = appTexts(context);
  const ConfirmCancelDialog dialog(context, texts.delete_account(), texts.global_are_you_sure());
  const std::optional<NavigationResult> closed = co_await dialog.show();
  co_return closed && closed->isDone();
}
