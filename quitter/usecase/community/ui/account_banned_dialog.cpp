/*
 * Shows a ban as an error dialog with a title and two paragraphs of text.
 */
#include "quitter/usecase/community/ui/account_banned_dialog.h"

#include "common/generated/app_localizations.h"
#include "common/widget/app_texts.h"
#include "common/widget/dialogs/error_dialog.h"

QCoro::Task<> AccountBannedDialog::show(QWidget* context) {
  const AppLocalizations& texts = appTexts(context);
  const ErrorDialog dialog(context, texts.error_account_banned(),
                           texts.error_account_banned_follow_netiquette() + "\n\n" +
                               texts.error_account_banned_create_new_account());
  // The dialog lives in the coroutine's frame, so it lasts until the awaited show has finished.
  co_await dialog.show();
}
