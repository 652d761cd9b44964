#pragma once

#include <QString>

#include "quitter/usecase/buddies/ui/buddy_base_button.h"

class AppLocalizations;

// Withdraws the invitation the user sent ("Requested").
class CancelBuddyInvitationButton : public BuddyBaseButton {
  Q_OBJECT
 public:
  CancelBuddyInvitationButton(qint64 id, const QString& nick, const AppLocalizations& texts, QWidget* parent = nullptr);
};
