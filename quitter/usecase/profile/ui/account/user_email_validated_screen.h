/*
 * Declares a ready-made account notification page that needs only an optional parent widget.
 */
#pragma once

#include "quitter/usecase/profile/ui/account/account_notification_page.h"

// The account was activated.
class UserEmailValidatedScreen : public AccountNotificationPage {
  Q_OBJECT
 public:
  explicit UserEmailValidatedScreen(QWidget* parent = nullptr);
};
