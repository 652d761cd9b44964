/*
 * Polls a room for newer messages, loads older pages on request and turns both kinds of reply into
 * rows for the listeners. `pollLoop` calls `pollOnce` and then waits on `m_delay`; `pollOnce` and
 * `fetchPreviousMessages` both pass their replies through `handleReply`, which widens the known id
 * range, drops muted writers and maps the rest in the background. After a suspension the manager
 * may have been cancelled, so each request carries the generation it began in and compares it
 * before touching shared state. The two poll tokens tell a restarted loop whether a request is
 * still unanswered.
 */
#include "quitter/usecase/community/chat_manager.h"

#include <QElapsedTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <QtDebug>
#include <algorithm>

#include "common/infrastructure/http/offline_exception.h"
#include "platform/detached_task.h"
#include "quitter/usecase/community/api/community_streams.h"
#include "quitter/usecase/community/api/muted_users_database.h"
#include "quitter/usecase/community/api/public_users_profile_cache.h"
#include "quitter/usecase/community/api/selected_language_database.h"
#include "quitter/usecase/community/background_result.h"
#include "quitter/usecase/community/cancellable_delay.h"
#include "quitter/usecase/community/chat_api.h"
#include "quitter/usecase/community/chat_message_mapper.h"
#include "quitter/usecase/community/community_log.h"
#include "quitter/usecase/community/local_id_generator.h"
#include "quitter/usecase/community/nick_suggestion_database.h"
#include "quitter/usecase/credentials/api/credentials_database.h"

using namespace std::chrono_literals;

ChatManager::ChatManager(Services services) : m_services(std::move(services)) {}

ChatManager::~ChatManager() {
  if (m_delay) m_delay->cancel();
}

void ChatManager::setListeners(Listener onNewMessagesFetched, Listener onOldMessagesFetched) {
  m_onNewMessagesFetched = std::move(onNewMessagesFetched);
  m_onOldMessagesFetched = std::move(onOldMessagesFetched);
}

// Start after a stop can leave two loops for a moment, as the old one still sits in its wait or
// request. `pollLoop` sorts this out by letting just one wait survive.
void ChatManager::startFetchingNewMessages() {
  if (m_running) {
    qCDebug(lcCommunity) << "startReceivingNewMessages was called when it was already running!";
    return;
  }
  m_running = true;
  runDetached(pollLoop(), "Polling the chat failed");
}

// The generation stays the same, so a poll already on its way still delivers its rows.
void ChatManager::stopFetchingNewMessages() { m_running = false; }

void ChatManager::cancel() {
  m_running = false;
  m_loadingOlder = false;
  m_latestMessageId.reset();
  m_oldestMessageId.reset();
  m_currentPollToken.reset();
  m_answeredPollToken.reset();
  // A request begun in generation 3 finds 4 here when its reply comes, and its rows and ids are
  // dropped.
  ++m_generation;
  // The member is emptied before the cancel, so code resumed by it finds no old delay, and the
  // local pointer keeps the object alive during the call.
  if (const std::shared_ptr<CancellableDelay> delay = std::exchange(m_delay, nullptr)) {
    delay->cancel();
  }
}

Language ChatManager::selectedRoom() const {
  return m_services.selectedLanguage->selectedLanguage();
}

QCoro::Task<> ChatManager::pollLoop() {
  // The loop keeps its manager while it runs; cancel ends it.
  const std::shared_ptr<ChatManager> self = shared_from_this();
  while (m_running) {
    // Both tokens are empty at first and after a cancel, which counts as equal and lets the first
    // poll go at once. They differ while a poll is unanswered; a restarted loop then skips its
    // turn and only waits.
    if (m_currentPollToken == m_answeredPollToken) co_await pollOnce(m_generation);
    // A loop stopped and started again while it waited: the new loop's wait calls off this one's.
    if (m_delay) m_delay->cancel();
    const auto delay = std::make_shared<CancellableDelay>(m_services.scheduler, 1000ms);
    m_delay = delay;
    // A wait that was called off ends this loop and releases `self`.
    if (!co_await delay->wait()) co_return;
  }
}

QCoro::Task<> ChatManager::pollOnce(quint64 generation) {
  const QString token = LocalIdGenerator::generate(LocalIdGenerator::kPollTokenLength);
  m_currentPollToken = token;
  try {
    const Language room = selectedRoom();
    ChatApiResponse response =
        co_await m_services.api->fetchNewMessages(room, token, m_latestMessageId);
    if (generation != m_generation) co_return;
    m_answeredPollToken = response.token;
    const std::optional<QList<ChatRow>> rows = co_await handleReply(std::move(response), generation);
    // `rows` is empty-handed for a stale reply and an empty list when there is nothing to show;
    // neither reaches the listener. Older pages differ: their listener is called for an empty list
    // too.
    if (rows && !rows->isEmpty() && m_onNewMessagesFetched) m_onNewMessagesFetched(*rows, room);
  } catch (const OfflineException& e) {
    qCDebug(lcCommunity) << e.what();
    m_services.streams->publishNetworkError();
  } catch (const std::exception& e) {
    qCWarning(lcCommunity) << "Polling the chat failed:" << e.what();
  }
  // Whatever happened, the next cycle polls again.
  if (generation == m_generation) m_answeredPollToken = m_currentPollToken;
}

QCoro::Task<> ChatManager::fetchPreviousMessages() {
  if (m_loadingOlder) co_return;
  m_loadingOlder = true;
  const quint64 generation = m_generation;
  // The caller may let go of the manager while the page is on its way.
  const std::shared_ptr<ChatManager> self = shared_from_this();
  // The failure is kept until the loading flag is lowered, so that a failed page does not block
  // the next one.
  std::exception_ptr failure;
  try {
    const Language room = selectedRoom();
    ChatApiResponse response =
        co_await m_services.api->fetchPreviousMessages(room, m_oldestMessageId);
    if (generation == m_generation) {
      const std::optional<QList<ChatRow>> rows =
          co_await handleReply(std::move(response), generation);
      if (rows && m_onOldMessagesFetched) m_onOldMessagesFetched(*rows, room);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  // After a cancel the flag may belong to a newer load, which this older one must not unlock.
  if (generation == m_generation) m_loadingOlder = false;
  if (failure) std::rethrow_exception(failure);
}

QCoro::Task<std::optional<QList<ChatRow>>> ChatManager::handleReply(ChatApiResponse response,
                                                                    quint64 generation) {
  const QList<ApiChatMessage>& messages = response.messages;
  if (messages.isEmpty()) co_return QList<ChatRow>();
  const qint64 first = messages.first().id;
  const qint64 last = messages.last().id;
  // The range only widens, and only by the two ends of the page. With ids 5, 9, 7 the range
  // becomes 5 to 7; a later page 12, 3 makes it 3 to 12. Muted messages count as well, so a page
  // full of them still moves the range.
  m_latestMessageId = std::max(m_latestMessageId.value_or(first), std::max(first, last));
  m_oldestMessageId = std::min(m_oldestMessageId.value_or(first), std::min(first, last));
  m_services.profiles->updateAvatarsFromMessages(messages);
  if (response.room.code != selectedRoom().code) co_return QList<ChatRow>();

  QElapsedTimer parsing;
  parsing.start();
  const QStringList muted = m_services.mutedUsers->mutedUsers();
  QList<ApiChatMessage> shown;
  for (const ApiChatMessage& message : messages) {
    if (!muted.contains(message.nick)) shown << message;
  }
  const std::optional<Credentials>& credentials = m_services.credentials->credentials();
  const std::optional<QString> nick =
      credentials && credentials->nick() ? std::optional<QString>(credentials->nick()->toLower())
                                         : std::nullopt;
  // The worker owns its nick and messages and never reaches into the manager, whose state may
  // change meanwhile.
  QFuture<QList<ChatRow>> mapping = QtConcurrent::run(
      [nick, shown = std::move(shown)] { return ChatMessageMapper(nick).map(shown); });
  QList<ChatRow> rows = co_await backgroundResult(std::move(mapping));
  qCDebug(lcCommunity).noquote() << "Parsing the chat messages took: " +
                                        QString::number(parsing.elapsed()) + "ms";
  // A cancel during the mapping makes the rows stale, hence a second check after the one made by
  // the caller.
  if (generation != m_generation) co_return std::nullopt;
  runDetached(m_services.nickSuggestions->addNicksForMessages(messages),
              "Adding the chat's nicks to the suggestions failed");
  co_return rows;
}
