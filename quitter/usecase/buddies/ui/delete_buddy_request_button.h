#pragma once

#include <QString>

#include "quitter/usecase/buddies/ui/buddy_base_button.h"

class AppLocalizations;

// Rejects a request received, after a confirmation.
class DeleteBuddyRequestButton : public BuddyBaseButton {
  Q_OBJECT
 public:
  DeleteBuddyRequestButton(qint64 id, const QString& nick, const AppLocalizations& texts, QWidget* parent = nullptr);
};
