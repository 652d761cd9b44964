/*
 * Fills the shared notification page for an activated account, while the base class provides the
 * layout and the close button.
 */
#include "quitter/usecase/profile/ui/account/user_email_validated_screen.h"

#include "common/generated/app_localizations.h"

UserEmailValidatedScreen::UserEmailValidatedScreen(QWidget* parent)
    : AccountNotificationPage(
          [](const AppLocalizations& texts) {
            // std::nullopt makes the page leave out the third text.
            return Content{texts.user_activated_notification_title(), texts.user_activation_success(),
                           std::nullopt, QStringLiteral("checklist-1-7")};
          },
          parent) {
  setObjectName("user_email_validated_screen");
}

#include "moc_user_email_validated_screen.cpp"
