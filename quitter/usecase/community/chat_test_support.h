/*
 * Test support that runs one or more chat clients against a single fake back end. ChatTest owns
 * the back end, the virtual clock and the clients; each ChatClient wires a real ChatManager to its
 * own stores and collects the rows it hands out. The polling pause runs on the virtual clock while
 * requests travel in real time, so `nextCycle` moves the clock and then lets the event loop work.
 * TearDown has to cancel the managers before it drains and frees what they use.
 */
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTest>
#include <memory>

#include "common/infrastructure/http/session_provider.h"
#include "common/infrastructure/http/velmora_api_client.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/usecase/community/api/community_streams.h"
#include "quitter/usecase/community/api/language_database.h"
#include "quitter/usecase/community/api/last_chat_message_database.h"
#include "quitter/usecase/community/api/selected_language_database.h"
#include "quitter/usecase/community/chat_api.h"
#include "quitter/usecase/community/chat_manager.h"
#include "quitter/usecase/community/in_memory_public_users_profile_cache.h"
#include "quitter/usecase/community/messages_being_sent.h"
#include "quitter/usecase/community/nick_suggestion_database.h"
#include "quitter/usecase/community/post_message_use_case.h"
#include "quitter/usecase/community/preference_muted_users_database.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "testing/community_chat/fake_community.h"
#include "testing/in_memory_secure_store.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

// Lets the work nobody waits for end (background conversions, the preference writes after
// them) before the test's folders go.
inline void drainBackgroundWork(const QList<std::shared_ptr<PreferenceStore>>& stores) {
  // Finished work can start more: a conversion ends in the pool, its coroutine goes on in the
  // event loop and may then write preferences. Several rounds follow such a chain, where one could
  // stop in the middle.
  for (int round = 0; round < 3; ++round) {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    for (const auto& store : stores) waitForTask(store->setBool("drained", true));
  }
}

// The selected room, switched by the test.
class RoomForTests : public SelectedLanguageDatabase {
 public:
  explicit RoomForTests(const QString& code) : m_room(LanguageDatabase::findLanguage(code)) {}
  QCoro::Task<> fetchLanguage() override { co_return; }
  Language selectedLanguage() const override { return m_room; }
  bool hasSelectedLanguage() const override { return true; }
  void selectLanguage(const Language& language) override {
    // The room is set before the signal, so a listener that asks for the selected room gets the
    // new one.
    m_room = language;
    emit changed();
  }
  Language defaultLanguage() const override { return LanguageDatabase::findLanguage("en"); }

 private:
  Language m_room;
};

// The back-end client's session: that of the app instance the test acts as.
class ForwardingSession : public SessionProvider {
 public:
  // While this is empty the client counts as signed out: both token getters return none.
  std::shared_ptr<SessionProvider> target;
  std::optional<QString> accessToken() const override {
    return target ? target->accessToken() : std::nullopt;
  }
  std::optional<QString> refreshToken() const override {
    return target ? target->refreshToken() : std::nullopt;
  }
  QCoro::Task<> saveTokensPair(QString access, QString refresh) override {
    // Saving and removing need a target, so `actAs` has to come before a call that reaches them.
    co_await target->saveTokensPair(access, refresh);
  }
  QCoro::Task<> removeCredentials() override { co_await target->removeCredentials(); }
};

// One app instance's chat: its own stores, session, room, manager and the rows it was given.
struct ChatClient {
  // Members are built in the order of their declaration below, not in the order of this list. The
  // muted users and the last message need each other: the muted users get a function that reads
  // `lastMessage` when called, since that member is still empty at this point. The functions
  // stored here keep `this`, so a client must stay at its address.
  ChatClient(const QString& home, std::shared_ptr<VirtualClock> clock, const QString& room,
             const QString& baseAddress)
      : preferences(std::make_shared<PreferenceStore>(home + "/p.sqlite")),
        credentials(std::make_shared<CredentialsDatabase>(
            preferences, std::make_shared<InMemorySecureStore>())),
        rooms(std::make_shared<RoomForTests>(room)),
        profiles(std::make_shared<InMemoryPublicUsersProfileCache>(clock)),
        mutedUsers(std::make_shared<PreferenceMutedUsersDatabase>(
            preferences, [this] { return lastMessage; })),
        lastMessage(std::make_shared<LastChatMessageDatabase>(preferences, mutedUsers)),
        nickSuggestions(std::make_shared<NickSuggestionDatabase>(preferences)),
        streams(std::make_shared<CommunityStreams>()),
        api(std::make_shared<ChatApi>(std::make_shared<VelmoraApiClient>(
            VelmoraApiClient::Settings{baseAddress, std::chrono::seconds(10),
                                       std::chrono::seconds(20)}))),
        manager(std::make_shared<ChatManager>(ChatManager::Services{
            api, rooms, profiles, mutedUsers, nickSuggestions, credentials, streams, clock})),
        postMessage(std::make_shared<PostMessageUseCase>(
            api, credentials, rooms, messagesBeingSent,
            FlutterUdidWrapper([]() -> QCoro::Task<QString> { co_return "device-1"; }))) {
    // Rows are appended over the whole test; a test that cares only about later ones clears the
    // lists first.
    manager->setListeners([this](const QList<ChatRow>& r, const Language&) { newRows << r; },
                          [this](const QList<ChatRow>& r, const Language&) { oldRows << r; });
  }

  // Signs in as a session of the account on the back end.
  void signIn(FakeBackend& backend, const FakeAccounts::Account& account) {
    // Both sides must know the same session: the back end ties its access token to the account,
    // and the client then stores that token pair as its own.
    const FakeBackend::Session session = backend.addSession();
    backend.sessionByAccessToken(session.accessToken)->userId = account.id;
    waitForTask(credentials->saveCredentials(Credentials(account.id, account.nick, true, {}, {},
                                                         session.accessToken,
                                                         session.refreshToken)));
  }

  // Bot rows are prefixed with "bot: " and mention rows are skipped, so the result can be shorter
  // than `rows`.
  QStringList texts(const QList<ChatRow>& rows) const {
    QStringList all;
    for (const ChatRow& row : rows) {
      if (const auto* message = std::get_if<ChatMessage>(&row)) all << message->originalText;
      if (const auto* bot = std::get_if<BotMessage>(&row)) all << "bot: " + bot->text;
    }
    return all;
  }

  // The order of these fields is the order of construction: each comes after those its constructor
  // uses, such as `messagesBeingSent` and `api` before `postMessage`.
  std::shared_ptr<PreferenceStore> preferences;
  std::shared_ptr<CredentialsDatabase> credentials;
  std::shared_ptr<RoomForTests> rooms;
  std::shared_ptr<InMemoryPublicUsersProfileCache> profiles;
  std::shared_ptr<PreferenceMutedUsersDatabase> mutedUsers;
  std::shared_ptr<LastChatMessageDatabase> lastMessage;
  std::shared_ptr<NickSuggestionDatabase> nickSuggestions;
  std::shared_ptr<CommunityStreams> streams;
  std::shared_ptr<MessagesBeingSent> messagesBeingSent = std::make_shared<MessagesBeingSent>();
  std::shared_ptr<ChatApi> api;
  std::shared_ptr<ChatManager> manager;
  std::shared_ptr<PostMessageUseCase> postMessage;
  QList<ChatRow> newRows;
  QList<ChatRow> oldRows;
};

// Chat clients on a FakeCommunity, on virtual time.
class ChatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("VELMORA_API_BASE", backend.baseAddress().toUtf8());
    // The session is registered without a target; it acts for a client once `actAs` names one.
    ServiceRegistry::instance().registerSingleton<SessionProvider>(session);
  }
  void TearDown() override {
    QList<std::shared_ptr<PreferenceStore>> stores;
    for (const auto& client : clients) {
      // Cancelling first ends the loops and their waits, so draining does not meet new polls.
      client->manager->cancel();
      stores << client->preferences;
    }
    drainBackgroundWork(stores);
    ServiceRegistry::instance().reset();
    qunsetenv("VELMORA_API_BASE");
  }

  ChatClient& addClient(const QString& room = "en") {
    homes.push_back(std::make_unique<QTemporaryDir>());
    // Each client is held by pointer, so a reference returned earlier stays valid when the vector
    // grows.
    clients.push_back(
        std::make_unique<ChatClient>(homes.back()->path(), clock, room, backend.baseAddress()));
    return *clients.back();
  }
  FakeAccounts::Account& addAccount(const QString& nick) {
    FakeAccounts::Account account;
    account.nick = nick;
    return accounts.addAccount(account);
  }
  // The back end's client acts as this app instance.
  void actAs(ChatClient& client) { session->target = client.credentials; }
  // Lets the requests under way be answered.
  void settle() {
    // Twenty waits of 5 ms give the event loop about 100 ms of real time; the virtual clock stands
    // still.
    for (int i = 0; i < 20; ++i) QTest::qWait(5);
  }
  // One poll cycle: the wait of a second passes, the next poll is answered.
  void nextCycle() {
    // The second equals the manager's pause. It must pass before the settling, as the poll goes
    // out only when the wait ends; a loop that is not waiting yet is not woken by it.
    clock->advance(std::chrono::milliseconds(1000));
    settle();
  }
  // Older pages and polls use the same path, so both are counted.
  int listRequests(const QString& room) const {
    int count = 0;
    for (const FakeBackend::Request& request : backend.requestsTo("messages/listV3")) {
      if (request.queryValue("locale") == room) ++count;
    }
    return count;
  }

  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  std::shared_ptr<ForwardingSession> session = std::make_shared<ForwardingSession>();
  // The accounts and the community work on this back end and are therefore declared after it.
  FakeBackend backend;
  FakeAccounts accounts{backend, std::nullopt};
  FakeCommunity community{backend, accounts};
  // Fields are destroyed in reverse order, so the clients and their open stores go before the
  // folders that hold the files.
  std::vector<std::unique_ptr<QTemporaryDir>> homes;
  std::vector<std::unique_ptr<ChatClient>> clients;
};
