#pragma once

#include <QString>

#include "quitter/usecase/buddies/ui/buddy_base_button.h"

class AppLocalizations;

// Sends the peer a buddy invitation; an account without a nick chooses one first.
class AddBuddyButton : public BuddyBaseButton {
  Q_OBJECT
 public:
  AddBuddyButton(const QString& nick, const AppLocalizations& texts, QWidget* parent = nullptr);
};
