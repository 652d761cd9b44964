#pragma once

#include <QString>

#include "quitter/usecase/buddies/ui/buddy_base_button.h"

class AppLocalizations;

// Ends a buddy relation, after a confirmation.
class RemoveBuddyButton : public BuddyBaseButton {
  Q_OBJECT
 public:
  RemoveBuddyButton(qint64 id, const QString& nick, const AppLocalizations& texts, QWidget* parent = nullptr);
};
