/*
 * Keeps one mentions tab up to date by polling. `pollLoop` repeats `pollOnce` with a wait of a
 * second between, and `pollOnce` fetches from the cursor, drops muted authors, maps the rest on a
 * worker and hands the rows to the store and the listener. `cancel` raises the generation, by
 * which a poll still awaiting its answer knows that it is outdated. The manager has to be owned by
 * a shared_ptr before it is started.
 */
#include "quitter/usecase/community/mentions_manager.h"

#include <QElapsedTimer>
#include <QtConcurrent/QtConcurrentRun>

#include "common/infrastructure/http/offline_exception.h"
#include "platform/detached_task.h"
#include "quitter/usecase/community/api/community_streams.h"
#include "quitter/usecase/community/api/muted_users_database.h"
#include "quitter/usecase/community/api/public_users_profile_cache.h"
#include "quitter/usecase/community/background_result.h"
#include "quitter/usecase/community/cancellable_delay.h"
#include "quitter/usecase/community/chat_mentions_database.h"
#include "quitter/usecase/community/chat_message_mapper.h"
#include "quitter/usecase/community/community_log.h"
#include "quitter/usecase/community/mentions_api.h"
#include "quitter/usecase/credentials/api/credentials_database.h"

using namespace std::chrono_literals;

MentionsManager::MentionsManager(Services services) : m_services(std::move(services)) {}

MentionsManager::~MentionsManager() = default;

void MentionsManager::setListeners(
    std::function<void(const QList<ChatMention>&)> onNewMentionsFetched,
    std::function<void()> onFirstLoadFinished) {
  m_onNewMentionsFetched = std::move(onNewMentionsFetched);
  m_onFirstLoadFinished = std::move(onFirstLoadFinished);
}

void MentionsManager::startReceivingNewMentions() {
  if (m_running) return;
  m_running = true;
  runDetached(pollLoop(), "The mentions poll failed");
}

void MentionsManager::cancel() {
  m_running = false;
  ++m_generation;
  // The member is emptied first, so anything woken by the cancel finds no old delay here.
  if (const std::shared_ptr<CancellableDelay> delay = std::exchange(m_delay, nullptr)) {
    delay->cancel();
  }
}

// Takes the larger of the newest stored id and the newest received one: stored 40 and received 43
// give 43. It relies on the store being sorted newest first, and is empty when nothing has been
// stored or received.
std::optional<qint64> MentionsManager::cursor() const {
  const QList<ChatMention>& stored = m_services.mentions->mentions();
  std::optional<qint64> newest = stored.isEmpty() ? std::nullopt
                                                  : std::optional<qint64>(stored.first().id);
  if (m_latestReceivedId && (!newest || *m_latestReceivedId > *newest)) newest = m_latestReceivedId;
  return newest;
}

QCoro::Task<> MentionsManager::pollLoop() {
  // Holds the manager alive while the loop is suspended, even if its owner lets go.
  const std::shared_ptr<MentionsManager> self = shared_from_this();
  while (m_running) {
    co_await pollOnce(m_generation);
    if (!m_running) co_return;
    // After a cancel and restart during a request, the old loop gets here with `m_running` true
    // again. Whichever loop comes second cancels the other's wait, and that ends the other loop,
    // so only one goes on.
    if (m_delay) m_delay->cancel();
    const auto delay = std::make_shared<CancellableDelay>(m_services.scheduler, 1000ms);
    m_delay = delay;
    if (!co_await delay->wait()) co_return;
  }
}

QCoro::Task<> MentionsManager::pollOnce(quint64 generation) {
  try {
    const QList<ApiChatMessage> received = co_await m_services.api->fetchMentions(cursor());
    // An outdated answer is dropped before the cursor moves, so a later start asks for the same
    // mentions again.
    if (generation != m_generation) co_return;
    for (const ApiChatMessage& mention : received) {
      if (!m_latestReceivedId || mention.id > *m_latestReceivedId) m_latestReceivedId = mention.id;
    }
    QElapsedTimer parsing;
    parsing.start();
    const QStringList muted = m_services.mutedUsers->mutedUsers();
    QList<ApiChatMessage> shown;
    for (const ApiChatMessage& mention : received) {
      if (!muted.contains(mention.nick)) shown << mention;
    }
    const std::optional<Credentials>& credentials = m_services.credentials->credentials();
    const std::optional<QString> nick = credentials && credentials->nick()
                                            ? std::optional<QString>(credentials->nick()->toLower())
                                            : std::nullopt;
    // The worker gets its own copies of the nick and the messages and touches no member of the
    // manager.
    QFuture<QList<ChatMention>> mapping =
        QtConcurrent::run([nick, shown] { return ChatMessageMapper(nick).mapMentions(shown); });
    QList<ChatMention> rows = co_await backgroundResult(std::move(mapping));
    qCDebug(lcCommunity).noquote() << "Parsing the mentions took: " +
                                          QString::number(parsing.elapsed()) + "ms";
    if (generation != m_generation) co_return;
    if (!rows.isEmpty()) {
      m_services.profiles->updateAvatarsFromMentions(shown);
      // New rows go in front to keep the order that `cursor` depends on.
      m_services.mentions->update(rows + m_services.mentions->mentions());
      if (m_onNewMentionsFetched) m_onNewMentionsFetched(rows);
    }
  } catch (const OfflineException& offline) {
    // Only a missing connection is announced to the chat; other failures are just logged. Either
    // way the loop carries on.
    qCDebug(lcCommunity) << offline.what();
    m_services.streams->publishNetworkError();
  } catch (const std::exception& failure) {
    qCDebug(lcCommunity) << failure.what();
  }
  // Reached after a failed poll as well, so a tab that starts offline still learns that its first
  // load is over. `cancel` does not reset the flag, so a restart does not tell it again.
  if (generation == m_generation && !m_firstLoadFinished) {
    m_firstLoadFinished = true;
    if (m_onFirstLoadFinished) m_onFirstLoadFinished();
  }
}
