#pragma once

#include <QWidget>
#include <functional>

#include "quitter/usecase/community/api/public_user_profile.h"

class AppLocalizations;

// The user's public profile as others see it: nick, location and bio (or "No location", "No
// bio" and the edit button when either is missing or blank), and the quit date.
class MyProfilePublicData : public QWidget {
  Q_OBJECT
 public:
  MyProfilePublicData(const PublicUserProfile& profile, const AppLocalizations& texts,
                      std::function<void()> onEdit, QWidget* parent = nullptr);
};
