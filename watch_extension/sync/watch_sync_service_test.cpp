/*
 * Runs WatchSyncService on a real WatchSession in a temporary folder, with a PhoneWatchSession at
 * the other end where a test calls startPhone. The fixture counts reloads and collects outcomes;
 * the tests compare these with what the phone heard and with the preference files read back from
 * disk. Work hops between the link's thread and the main loop, so tests wait for a condition first
 * and call settle before they check exact counts. Without startPhone the update request fails,
 * which the fallback and error tests rely on.
 */
#include "watch_extension/sync/watch_sync_service.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>

#include "platform/app_group_store.h"
#include "platform/phone_watch_session.h"
#include "platform/preference_file_reader.h"
#include "platform/watch_link.h"
#include "widget_extension/core/quitter_json.h"

namespace {

// The upper limit of each wait; a wait ends as soon as its condition holds.
constexpr int kWatchSyncWaitMs = 5000;

// The member "extra" is there to show that storing drops what the decoder does not keep.
const QString kSyncSampleJson = QStringLiteral(
    R"({"quitDate":"2024-01-01T08:30:00.000Z","cigarettesPerDay":20,"cigarettesPerPack":20,)"
    R"("packPrice":6.5,"currency":{"name":"Euro","namePlural":"Euros","symbol":"€",)"
    R"("symbol_on_left":false,"space_between_amount_and_symbol":true,"code":"EUR"},"extra":1})");
// Differs from the first sample in each value and has no currency, so a test can tell which of the
// two was stored last.
const QString kOtherSyncSampleJson = QStringLiteral(
    R"({"quitDate":"2023-03-03T10:00:00.000Z","cigarettesPerDay":10,"cigarettesPerPack":25,)"
    R"("packPrice":9})");

// Dereferences the decoded value unchecked, so it takes only samples that decode.
QuitFigures::Quitter syncSample(const QString& json) {
  return *QuitFigures::QuitterJson::decode(json.toUtf8());
}

// The text the stores should hold: the service writes its own encoding, not the text it received.
QString reencoded(const QString& json) {
  return QString::fromUtf8(QuitFigures::QuitterJson::encode(syncSample(json)));
}

class WatchSyncServiceTest : public ::testing::Test {
 protected:
  struct Outcome {
    WatchSyncService::Result result;
    bool onMainThread;
  };

  WatchSyncServiceTest() {
    // Creates the watch's home as well, since the group folder lies inside it.
    QDir().mkpath(m_appGroup);
    WatchSyncService::Setup setup;
    setup.defaultSession = [this] {
      WatchSession::Setup session;
      session.linkFolder = m_link;
      session.home = m_watchHome;
      // A short interval keeps the tests quick when the watch has to try the link again.
      session.reconnectInterval = std::chrono::milliseconds(10);
      return std::make_unique<WatchSession>(session);
    };
    setup.defaultsPath = m_watchHome + "/preferences.sqlite";
    setup.appGroupFolder = m_appGroup;
    setup.reloadAllTimelines = [this] { ++m_reloads; };
    m_service = std::make_unique<WatchSyncService>(setup);
  }

  // The service goes first because its callbacks write to m_reloads and m_outcomes, and
  // m_outcomes, declared later, would otherwise be destroyed before it.
  ~WatchSyncServiceTest() override { m_service.reset(); }

  // A phone that answers each request with `m_reply` and notes what it heard.
  void startPhone() {
    m_phone = std::make_unique<PhoneWatchSession>(
        PhoneWatchSession::Setup{m_link, m_root.path() + "/phone", {}});
    QString error;
    ASSERT_TRUE(m_phone->listen(&error)) << error.toStdString();
    m_phone->setMessageHandler([this](const QJsonObject& message) {
      m_heard.append(message);
      // Read when a message arrives, so a test can change the answer between two requests.
      return m_reply;
    });
  }

  // What an interface does when it comes forward.
  void activate() {
    m_service->setCompletion([this](const WatchSyncService::Result& result) {
      // Notes the thread inside the callback itself, the one place where it can be seen.
      m_outcomes.append({result, QThread::currentThread() == qApp->thread()});
    });
    m_service->startSynchronization();
  }

  // Accepts more than `count` outcomes; a test that needs the exact number checks it after settle.
  bool waitForOutcomes(int count) {
    return QTest::qWaitFor([&] { return m_outcomes.size() >= count; }, kWatchSyncWaitMs);
  }

  bool waitUntilReachable() {
    // The session is null until the service first needs one, hence the check before the call.
    return QTest::qWaitFor(
        [&] { return m_service->session() && m_service->session()->isReachable(); },
        kWatchSyncWaitMs);
  }

  // Lets everything the link's thread and the main loop were handed so far run.
  void settle() {
    // Each round queues a marker behind the work on the link's thread and then behind what that
    // work posted to the main loop. Further rounds catch work that the earlier ones set off. A
    // session must exist before the first round.
    for (int round = 0; round < 3; ++round) {
      bool done = false;
      m_service->session()->runOnLink([&] {
        QMetaObject::invokeMethod(qApp, [&] { done = true; }, Qt::QueuedConnection);
      });
      ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, kWatchSyncWaitMs));
    }
  }

  // Goes to the file and not through the service, so it shows what was really written.
  std::optional<QString> stored(const QString& databasePath, const QString& key) const {
    return PreferenceFileReader::readString(databasePath, key);
  }
  std::optional<QString> storedLocally() const {
    return stored(m_watchHome + "/preferences.sqlite", WatchSyncService::kQuitterKey);
  }
  std::optional<QString> storedInGroup() const {
    return stored(AppGroupStore::databasePathIn(m_appGroup), WatchSyncService::kQuitterKey);
  }

  static bool isError(const Outcome& outcome, WatchSyncServiceError::Kind kind) {
    const auto* error = std::get_if<WatchSyncServiceError>(&outcome.result);
    return error && error->kind == kind;
  }

  // Declared first because the paths below are built from it, and so removed last, after the
  // service and the phone are gone.
  QTemporaryDir m_root;
  QString m_link = m_root.path() + "/link";
  QString m_watchHome = m_root.path() + "/watch";
  QString m_appGroup = m_watchHome + "/app_group";
  // Atomic because the service asks for the reload on the link's thread while the tests read the
  // count on the main one.
  std::atomic<int> m_reloads = 0;
  std::unique_ptr<WatchSyncService> m_service;
  std::unique_ptr<PhoneWatchSession> m_phone;
  QJsonObject m_reply;
  QList<QJsonObject> m_heard;
  QList<Outcome> m_outcomes;
};

TEST_F(WatchSyncServiceTest, WithNoOpenDayStoredTheRequestCarriesOnlyUpdateRequest) {
  startPhone();
  activate();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !m_heard.isEmpty(); }, kWatchSyncWaitMs));
  EXPECT_EQ(m_heard.first(), (QJsonObject{{"updateRequest", ""}}));
}

// The day is handed to the link's thread before the activation, so it is already kept when the
// request is built.
TEST_F(WatchSyncServiceTest, TheStoredOpenDayTravelsWithTheRequest) {
  startPhone();
  m_service->storeLastOpenDate(QDateTime(QDate(2024, 5, 6), QTime(10, 0)));
  activate();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !m_heard.isEmpty(); }, kWatchSyncWaitMs));
  EXPECT_EQ(m_heard.first(),
            (QJsonObject{{"updateRequest", ""}, {"lastAppleWatchAppOpenDate", "2024-05-06"}}));
  settle();
  EXPECT_EQ(stored(m_watchHome + "/preferences.sqlite", WatchSyncService::kOpenDateKey),
            "2024-05-06");
}

TEST_F(WatchSyncServiceTest, AValidReplyIsStoredReEncodedInBothStoresThenReloadedAndDelivered) {
  m_reply = {{"quitterJsonString", kSyncSampleJson}};
  startPhone();
  activate();
  ASSERT_TRUE(waitForOutcomes(1));
  settle();
  // The wait above would also pass with two outcomes; only the count after settle rules out a
  // second.
  ASSERT_EQ(m_outcomes.size(), 1) << "one result for the one handled reply";
  EXPECT_EQ(std::get<QuitFigures::Quitter>(m_outcomes.first().result), syncSample(kSyncSampleJson));
  EXPECT_TRUE(m_outcomes.first().onMainThread);
  EXPECT_EQ(m_reloads, 1);
  EXPECT_EQ(storedLocally(), reencoded(kSyncSampleJson));
  EXPECT_EQ(storedInGroup(), reencoded(kSyncSampleJson));
  EXPECT_FALSE(storedLocally()->contains("extra")) << "members the contract does not know go";
  EXPECT_EQ(m_service->loadLocalQuitter(), syncSample(kSyncSampleJson));
}

// Both ways to fail are covered: dictionaries that parse to nothing, and the number beside a
// request, which parses as an UpdateRequest and is refused as a reply.
TEST_F(WatchSyncServiceTest, RepliesWithoutQuitDataAreInvalidAndChangeNothing) {
  struct Case {
    const char* name;
    QJsonObject reply;
  };
  const QList<Case> cases = {
      {"both keys, the quit data undecodable",
       {{"quitterJsonString", "{not json"}, {"updateRequest", ""}}},
      {"a number and an update request", {{"quitterJsonString", 5}, {"updateRequest", ""}}},
      {"an empty reply", {}},
      {"quit data missing a member", {{"quitterJsonString", R"({"quitDate":"x"})"}}},
  };
  startPhone();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared so that the wait below sees this round's outcome and not the last one's. From the
    // second round on the session is already activated, so activate goes straight to the request.
    m_outcomes.clear();
    m_reply = c.reply;
    activate();
    ASSERT_TRUE(waitForOutcomes(1));
    settle();
    ASSERT_EQ(m_outcomes.size(), 1);
    EXPECT_TRUE(isError(m_outcomes.first(),
                        WatchSyncServiceError::Kind::invalidSynchronizationMessage));
  }
  // Checked after all the rounds, so a single reload or write in any of them would show.
  EXPECT_EQ(m_reloads, 0);
  EXPECT_FALSE(storedLocally());
  EXPECT_FALSE(storedInGroup());
}

// Checks the parser alone, without a session. Text under the quit data key settles the result even
// when it cannot be decoded; a number there lets the request count. A request whose value is not
// text is still a request, with no day.
TEST_F(WatchSyncServiceTest, DictionariesAreReadInTheOrderTheLinkDefines) {
  struct Case {
    const char* name;
    QJsonObject dictionary;
    std::optional<SynchronizationMessage> expected;
  };
  const QList<Case> cases = {
      {"quit data", {{"quitterJsonString", kSyncSampleJson}},
       UpdateResponse{syncSample(kSyncSampleJson)}},
      {"quit data beside a request", {{"quitterJsonString", kSyncSampleJson}, {"updateRequest", ""}},
       UpdateResponse{syncSample(kSyncSampleJson)}},
      {"undecodable quit data beside a request",
       {{"quitterJsonString", "[]"}, {"updateRequest", ""}}, std::nullopt},
      {"a number beside a request", {{"quitterJsonString", 5}, {"updateRequest", "2024-01-02"}},
       UpdateRequest{"2024-01-02"}},
      {"a request with a value that is not text", {{"updateRequest", true}},
       UpdateRequest{std::nullopt}},
      {"neither key", {{"other", "x"}}, std::nullopt},
      {"a lone surrogate", {{"quitterJsonString", QString(QChar(0xD800))}}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WatchSyncService::parseSynchronizationMessage(c.dictionary), c.expected);
  }
}

TEST_F(WatchSyncServiceTest, ASendFailureFallsBackToAValidReceivedContext) {
  // Written before activate, since the session that reads it is only made there. No phone is
  // started, so the request is bound to fail.
  ASSERT_TRUE(WatchLink::keepContext(m_watchHome + "/watch/received_application_context.json",
                                     {{"quitterJsonString", kSyncSampleJson}}));
  activate();
  // The context at activation, then again when the request fails: both succeed. The newest
  // update wins, so the two may arrive as one; without the fallback the last would be an error.
  ASSERT_TRUE(waitForOutcomes(1));
  settle();
  ASSERT_GE(m_outcomes.size(), 1);
  ASSERT_LE(m_outcomes.size(), 2);
  for (const Outcome& outcome : m_outcomes) {
    ASSERT_TRUE(std::holds_alternative<QuitFigures::Quitter>(outcome.result));
    EXPECT_EQ(std::get<QuitFigures::Quitter>(outcome.result), syncSample(kSyncSampleJson));
  }
  EXPECT_EQ(storedLocally(), reencoded(kSyncSampleJson));
  EXPECT_EQ(storedInGroup(), reencoded(kSyncSampleJson));
}

// With neither phone nor context the failed request is the only source of an outcome, and the
// session's own error text must come through unchanged.
TEST_F(WatchSyncServiceTest, WithAnEmptyContextOnlyTheRequestIsMadeAndItsFailureReported) {
  activate();
  ASSERT_TRUE(waitForOutcomes(1));
  settle();
  ASSERT_EQ(m_outcomes.size(), 1) << "the empty context is not handled";
  const auto& error = std::get<WatchSyncServiceError>(m_outcomes.first().result);
  EXPECT_EQ(error.kind, WatchSyncServiceError::Kind::sessionError);
  EXPECT_EQ(error.sessionError, "the phone is not reachable");
}

// Calls the delegate method directly with the two other states, then uses a marker message to
// prove that no request went out.
TEST_F(WatchSyncServiceTest, AnActivationInAnotherStateSendsNothing) {
  startPhone();
  activate();
  ASSERT_TRUE(waitForOutcomes(1));
  ASSERT_TRUE(waitUntilReachable());
  const qsizetype heardBefore = m_heard.size();
  bool markerAnswered = false;
  m_service->session()->runOnLink([this] {
    m_service->activationDidComplete(WatchActivationState::inactive, {});
    m_service->activationDidComplete(WatchActivationState::notActivated, {});
  });
  // The phone reads one connection in order: a request made above would come before this.
  m_service->session()->sendMessage(
      {{"marker", true}}, [&](const QJsonObject&) {
        // The reply is handled off the main thread, so the plain bool is set through the main
        // loop, where the wait reads it.
        QMetaObject::invokeMethod(qApp, [&] { markerAnswered = true; }, Qt::QueuedConnection);
      },
      [](const QString&) {});
  ASSERT_TRUE(QTest::qWaitFor([&] { return markerAnswered; }, kWatchSyncWaitMs));
  // One more than before is the marker itself; a request from either call would make it two or
  // three.
  ASSERT_EQ(m_heard.size(), heardBefore + 1);
  EXPECT_EQ(m_heard.last(), (QJsonObject{{"marker", true}}));
}

TEST_F(WatchSyncServiceTest, TheLatestCompletionAloneReceivesResults) {
  startPhone();
  int first = 0;
  // Replaced by activate before synchronization starts, so its count must stay at zero.
  m_service->setCompletion([&](const WatchSyncService::Result&) { ++first; });
  activate();
  ASSERT_TRUE(waitForOutcomes(1));
  settle();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(m_outcomes.size(), 1);
}

// Each push is awaited before the next, because updates sent together could merge and leave fewer
// outcomes.
TEST_F(WatchSyncServiceTest, QuitDataPushedByMessageContextOrUserInfoAreAccepted) {
  startPhone();
  activate();
  ASSERT_TRUE(waitForOutcomes(1));  // the request's empty reply
  ASSERT_TRUE(waitUntilReachable());
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_phone->isReachable(); }, kWatchSyncWaitMs));
  ASSERT_TRUE(m_phone->sendMessage({{"quitterJsonString", kOtherSyncSampleJson}}));
  ASSERT_TRUE(waitForOutcomes(2));
  // Needs no settle: the outcome is delivered only after both stores have been written.
  EXPECT_EQ(storedInGroup(), reencoded(kOtherSyncSampleJson));
  ASSERT_TRUE(m_phone->updateApplicationContext({{"quitterJsonString", kSyncSampleJson}}));
  ASSERT_TRUE(waitForOutcomes(3));
  EXPECT_EQ(storedInGroup(), reencoded(kSyncSampleJson));
  m_phone->transferUserInfo({{"quitterJsonString", kOtherSyncSampleJson}});
  ASSERT_TRUE(waitForOutcomes(4));
  settle();
  ASSERT_EQ(m_outcomes.size(), 4);
  EXPECT_EQ(std::get<QuitFigures::Quitter>(m_outcomes.at(1).result), syncSample(kOtherSyncSampleJson));
  EXPECT_EQ(std::get<QuitFigures::Quitter>(m_outcomes.at(2).result), syncSample(kSyncSampleJson));
  EXPECT_EQ(std::get<QuitFigures::Quitter>(m_outcomes.at(3).result), syncSample(kOtherSyncSampleJson));
  EXPECT_EQ(storedLocally(), reencoded(kOtherSyncSampleJson));
  EXPECT_EQ(storedInGroup(), reencoded(kOtherSyncSampleJson));
  // Four outcomes but three reloads, as the empty reply to the request stored nothing.
  EXPECT_EQ(m_reloads, 3);
}

TEST_F(WatchSyncServiceTest, AFloodOfUpdatesStoresTheNewestWithoutABacklog) {
  activate();
  ASSERT_TRUE(waitForOutcomes(1));  // the request, unanswered
  m_outcomes.clear();
  constexpr int kFlood = 5000;
  // All at once on the link's thread, as frames read in one go are handled; an invalid one
  // among them, then the newest last.
  m_service->session()->runOnLink([&] {
    for (int i = 0; i < kFlood; ++i) {
      m_service->didReceiveMessage(
          {{"quitterJsonString", i % 2 == 0 ? kSyncSampleJson : kOtherSyncSampleJson}});
    }
    m_service->didReceiveMessage({{"quitterJsonString", "{not json"}});
    m_service->didReceiveMessage({{"quitterJsonString", kOtherSyncSampleJson}});
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_reloads >= 2; }, kWatchSyncWaitMs));
  settle();
  // The first began storing at once; every later one waited in one place, the newest kept.
  EXPECT_EQ(m_reloads, 2);
  EXPECT_EQ(storedLocally(), reencoded(kOtherSyncSampleJson));
  EXPECT_EQ(storedInGroup(), reencoded(kOtherSyncSampleJson));
  ASSERT_FALSE(m_outcomes.isEmpty());
  // At most the error, the first stored update and the newest one; fewer if the main loop was slow
  // to collect them.
  EXPECT_LE(m_outcomes.size(), 3) << "each outcome the interface had not seen replaced the one before";
  EXPECT_EQ(std::get<QuitFigures::Quitter>(m_outcomes.last().result),
            syncSample(kOtherSyncSampleJson));
}

TEST_F(WatchSyncServiceTest, AMessageThatWantsAReplyIsAlwaysAnsweredEmpty) {
  activate();
  ASSERT_TRUE(waitForOutcomes(1));
  std::atomic<bool> answered = false;
  // Starts with a member in it, so an empty answer at the end can only come from the handler.
  QJsonObject answer{{"not", "yet"}};
  m_service->session()->runOnLink([&] {
    m_service->didReceiveMessage({{"quitterJsonString", kSyncSampleJson}},
                                 [&](const QJsonObject& reply) {
                                   answer = reply;
                                   answered = true;
                                 });
  });
  ASSERT_TRUE(waitForOutcomes(2));
  ASSERT_TRUE(answered);
  EXPECT_EQ(answer, QJsonObject());
  EXPECT_EQ(std::get<QuitFigures::Quitter>(m_outcomes.last().result), syncSample(kSyncSampleJson));
  m_service->session()->runOnLink([&] {
    answered = false;
    // Holds neither known key, so the outcome is an error, yet the answer must be as empty as for
    // good data.
    m_service->didReceiveMessage({{"nothing", "useful"}}, [&](const QJsonObject& reply) {
      answer = reply;
      answered = true;
    });
  });
  ASSERT_TRUE(waitForOutcomes(3));
  EXPECT_TRUE(answered) << "answered whatever the outcome";
  EXPECT_EQ(answer, QJsonObject());
}

}  // namespace
