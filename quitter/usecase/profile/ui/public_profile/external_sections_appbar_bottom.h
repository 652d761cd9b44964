#pragma once

#include <QWidget>

#include "quitter/usecase/community/api/public_user_profile.h"

// Under the app bar of another member's health or achievements list: whose they are.
class ExternalSectionsAppbarBottom : public QWidget {
  Q_OBJECT
 public:
  explicit ExternalSectionsAppbarBottom(const PublicUserProfile& profile, QWidget* parent = nullptr);
};
