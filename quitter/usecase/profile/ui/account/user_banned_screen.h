#pragma once

#include "quitter/usecase/profile/ui/account/account_notification_page.h"

// The account was banned from the community.
class UserBannedScreen : public AccountNotificationPage {
  Q_OBJECT
 public:
  explicit UserBannedScreen(QWidget* parent = nullptr);
};
