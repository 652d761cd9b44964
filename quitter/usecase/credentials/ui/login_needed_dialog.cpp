#include "quitter/usecase/credentials/ui/login_needed_dialog.h"

#include <QPointer>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_texts.h"
#include "common/widget/dialogs/error_dialog.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"

QCoro::Task<bool> LoginNeededDialog::show(QWidget* context) {
  QPointer<QWidget> where(context);
  const AppLocalizations& texts = appTexts(context);
  // The button's action only makes the dialog close with "done"; the landing screen is pushed
  // once the dialog is gone.
  const ErrorDialog dialog(context, texts.login_needed(), texts.login_to_send_messages(),
                           texts.login(), [] {});
  const AppNavigator::MaybeResult closed = co_await dialog.show();
  if (!where || !closed || !closed->isDone()) co_return false;
  QWidget* landing = AppScreens::create({ScreenNames::kLoginLanding, {}}, ScreenNames::kLoginLanding);
  const AppNavigator::MaybeResult ended = co_await AppNavigator(where).push(landing);
  co_return ended && ended->isDone();
}
