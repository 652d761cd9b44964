#pragma once

#include <QList>
#include <QWidget>

#include "quitter/usecase/buddies/api/buddies_invitation.h"

class AppLocalizations;

// Top of the signed-in buddies tab while requests wait: their count over their avatars, and a
// tap opens the requests screen.
class BuddiesRequestsRow : public QWidget {
  Q_OBJECT
 public:
  BuddiesRequestsRow(const QList<BuddiesInvitation>& requests, const AppLocalizations& texts,
                     QWidget* parent = nullptr);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};
