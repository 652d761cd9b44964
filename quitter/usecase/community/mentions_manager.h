#pragma once

#include <QList>
#include <functional>
#include <memory>
#include <optional>

#include "quitter/usecase/community/chat_row.h"

class CancellableDelay;
class ChatMentionsDatabase;
class CommunityStreams;
class CredentialsDatabase;
class MentionsApi;
class MutedUsersDatabase;
class PublicUsersProfileCache;
class Scheduler;

// Polls the signed-in member's mentions once a second for one mentions tab: new ones go first in
// ChatMentionsDatabase and to the tab. `cancel` ends the loop and its wait at once. The cursor
// moves past every mention received, muted authors' too (they are never stored, so a cursor
// taken from the store would fetch them again on every cycle).
class MentionsManager : public std::enable_shared_from_this<MentionsManager> {
 public:
  struct Services {
    std::shared_ptr<MentionsApi> api;
    std::shared_ptr<ChatMentionsDatabase> mentions;
    std::shared_ptr<MutedUsersDatabase> mutedUsers;
    std::shared_ptr<PublicUsersProfileCache> profiles;
    std::shared_ptr<CredentialsDatabase> credentials;
    std::shared_ptr<CommunityStreams> streams;
    std::shared_ptr<Scheduler> scheduler;
  };

  explicit MentionsManager(Services services);
  ~MentionsManager();

  void setListeners(std::function<void(const QList<ChatMention>&)> onNewMentionsFetched,
                    std::function<void()> onFirstLoadFinished);
  void startReceivingNewMentions();
  void cancel();
  bool isRunning() const { return m_running; }

 private:
  QCoro::Task<> pollLoop();
  QCoro::Task<> pollOnce(quint64 generation);
  std::optional<qint64> cursor() const;

  Services m_services;
  std::function<void(const QList<ChatMention>&)> m_onNewMentionsFetched;
  std::function<void()> m_onFirstLoadFinished;
  bool m_running = false;
  bool m_firstLoadFinished = false;
  std::optional<qint64> m_latestReceivedId;
  std::shared_ptr<CancellableDelay> m_delay;
  quint64 m_generation = 0;
};
