/*
 * Gives the shared notification page its content for a lifted ban. The optional third text is
 * filled too, so the page shows it below the body.
 */
#include "quitter/usecase/profile/ui/account/user_unbanned_screen.h"

#include "common/generated/app_localizations.h"

UserUnbannedScreen::UserUnbannedScreen(QWidget* parent)
    : AccountNotificationPage(
          [](const AppLocalizations& texts) {
            return Content{texts.user_unbanned_notification_title(),
                           texts.user_unbanned_notification_body(),
                           texts.user_unbanned_notification_expansion(), QStringLiteral("party-58")};
          },
          parent) {
  setObjectName("user_unbanned_screen");
}

#include "moc_user_unbanned_screen.cpp"
