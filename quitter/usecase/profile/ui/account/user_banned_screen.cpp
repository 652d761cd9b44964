/*
 * Supplies the ban notice's texts and picture to the shared notification page. The callback reads
 * them from the localization it is given, so they follow a language change.
 */
#include "quitter/usecase/profile/ui/account/user_banned_screen.h"

#include "common/generated/app_localizations.h"

UserBannedScreen::UserBannedScreen(QWidget* parent)
    : AccountNotificationPage(
          [](const AppLocalizations& texts) {
            return Content{texts.user_banned_notification_title(),
                           texts.user_banned_notification_body(),
                           texts.user_banned_notification_expansion(), QStringLiteral("sad-face-90")};
          },
          parent) {
  setObjectName("user_banned_screen");
}

#include "moc_user_banned_screen.cpp"
