#pragma once

#include "quitter/usecase/profile/ui/account/account_notification_page.h"

// The account's ban was lifted.
class UserUnbannedScreen : public AccountNotificationPage {
  Q_OBJECT
 public:
  explicit UserUnbannedScreen(QWidget* parent = nullptr);
};
