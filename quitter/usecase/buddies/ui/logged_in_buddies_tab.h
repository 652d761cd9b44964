#pragma once

#include <QCoro/QCoroTask>
#include <memory>
#include <optional>

#include "common/widget/localized_widget.h"
#include "platform/scheduler.h"

class BuddiesFetchInvitationsUseCase;
class BuddiesInvitationsDatabase;
class QStackedLayout;

// The buddies tab of a signed-in account: the waiting requests' row and the buddies (or the
// empty case), shown 200 ms after it opens. Without a connection it shows the community's
// offline case and loads again every half second until a load succeeds.
class LoggedInBuddiesTab : public LocalizedWidget {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds kReadyDelay{200};
  static constexpr std::chrono::milliseconds kRetryDelay{500};
  static constexpr std::chrono::milliseconds kFadeDuration{200};

  explicit LoggedInBuddiesTab(QWidget* parent = nullptr);
  ~LoggedInBuddiesTab() override;

  bool isReady() const { return m_ready; }
  bool isOffline() const { return m_offline; }

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  QCoro::Task<> load();
  void rebuild();
  QWidget* buildInvitations(const AppLocalizations& texts);

  std::shared_ptr<BuddiesFetchInvitationsUseCase> m_fetch;
  std::shared_ptr<BuddiesInvitationsDatabase> m_invitations;
  std::shared_ptr<Scheduler> m_scheduler;
  std::optional<Scheduler::Id> m_readyTimer;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  bool m_ready = false;
  bool m_offline = false;
  QStackedLayout* m_stack = nullptr;
  QWidget* m_content = nullptr;
};
