#pragma once

#include <QString>

#include "quitter/usecase/buddies/ui/buddy_base_button.h"

class AppLocalizations;

// Accepts the peer's request ("Accept" on a profile, "Confirm" in a row).
class AcceptBuddyButton : public BuddyBaseButton {
  Q_OBJECT
 public:
  AcceptBuddyButton(const QString& nick, bool onProfileScreen, const AppLocalizations& texts, QWidget* parent = nullptr);
};
