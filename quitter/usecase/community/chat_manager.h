#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

#include "quitter/usecase/community/api/language.h"
#include "quitter/usecase/community/chat_api_response.h"
#include "quitter/usecase/community/chat_row.h"

class CancellableDelay;
class ChatApi;
class CommunityStreams;
class CredentialsDatabase;
class MutedUsersDatabase;
class NickSuggestionDatabase;
class PublicUsersProfileCache;
class Scheduler;
class SelectedLanguageDatabase;

// The chat of the selected room for one chat tab: loads a page, polls for newer messages once a
// second (one request in flight, a second's pause after each), loads older pages on demand, and
// hands the rows to the tab. `cancel` (a room change, a reset, the tab's end) ends the loop and
// its wait at once, forgets the ids, and drops every reply still on its way.
class ChatManager : public std::enable_shared_from_this<ChatManager> {
 public:
  using Listener = std::function<void(const QList<ChatRow>& rows, const Language& room)>;

  struct Services {
    std::shared_ptr<ChatApi> api;
    std::shared_ptr<SelectedLanguageDatabase> selectedLanguage;
    std::shared_ptr<PublicUsersProfileCache> profiles;
    std::shared_ptr<MutedUsersDatabase> mutedUsers;
    std::shared_ptr<NickSuggestionDatabase> nickSuggestions;
    std::shared_ptr<CredentialsDatabase> credentials;
    std::shared_ptr<CommunityStreams> streams;
    std::shared_ptr<Scheduler> scheduler;
  };

  explicit ChatManager(Services services);
  ~ChatManager();

  void setListeners(Listener onNewMessagesFetched, Listener onOldMessagesFetched);
  void startFetchingNewMessages();
  // The loop ends at its next check.
  void stopFetchingNewMessages();
  // One older page; the newest page when no id is known. Ignored while a page loads. The
  // failure reaches the caller.
  QCoro::Task<> fetchPreviousMessages();
  void cancel();

  bool isRunning() const { return m_running; }
  std::optional<qint64> latestMessageId() const { return m_latestMessageId; }
  std::optional<qint64> oldestMessageId() const { return m_oldestMessageId; }
  // The chat tab moves it when it keeps only the newest rows.
  void setOldestMessageId(std::optional<qint64> id) { m_oldestMessageId = id; }

 private:
  QCoro::Task<> pollLoop();
  QCoro::Task<> pollOnce(quint64 generation);
  // The rows of a reply; none when it went stale (a cancel) meanwhile.
  QCoro::Task<std::optional<QList<ChatRow>>> handleReply(ChatApiResponse response,
                                                         quint64 generation);
  Language selectedRoom() const;

  Services m_services;
  Listener m_onNewMessagesFetched;
  Listener m_onOldMessagesFetched;
  bool m_running = false;
  bool m_loadingOlder = false;
  std::optional<qint64> m_latestMessageId;
  std::optional<qint64> m_oldestMessageId;
  std::optional<QString> m_currentPollToken;
  std::optional<QString> m_answeredPollToken;
  std::shared_ptr<CancellableDelay> m_delay;
  // Raised by every cancel: a reply of an older generation is dropped whole.
  quint64 m_generation = 0;
};
