#pragma once

#include <QPointer>
#include <QString>

#include "common/widget/localized_widget.h"

// The buddy button for a peer, in the form the invitation between the two asks for: remove,
// requested, accept and delete, or add; nothing signed out or for the user's own nick. Follows
// the invitations and the account.
class BuddyInvitationButton : public LocalizedWidget {
  Q_OBJECT
 public:
  // `onProfileScreen` selects the accept button's label ("Accept" there, "Confirm" in rows).
  BuddyInvitationButton(QString nick, bool onProfileScreen, QWidget* parent = nullptr);

  // The button shown now (none for an empty box).
  QWidget* current() const { return m_current; }

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  void rebuild();

  QString m_nick;
  bool m_onProfileScreen;
  QPointer<QWidget> m_current;
};
