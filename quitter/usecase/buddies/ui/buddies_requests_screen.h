#pragma once

#include <memory>

#include "common/widget/localized_widget.h"

class BuddiesInvitationsDatabase;
class PreferenceUnseenBuddiesInvitationsCounterDatabase;

// The buddy requests awaiting the user's answer, each with its buttons. Whatever it shows
// counts as seen: the highest request id becomes the last seen one.
class BuddiesRequestsScreen : public LocalizedWidget {
  Q_OBJECT
 public:
  explicit BuddiesRequestsScreen(QWidget* parent = nullptr);

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  void rebuild();

  std::shared_ptr<BuddiesInvitationsDatabase> m_invitations;
  std::shared_ptr<PreferenceUnseenBuddiesInvitationsCounterDatabase> m_counter;
  QWidget* m_scaffold = nullptr;
};
