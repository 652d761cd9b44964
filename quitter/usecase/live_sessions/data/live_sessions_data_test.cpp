/*
 * Exercises the sessions' mappers, requests, caches and registrations against a scripted back end.
 * Fixture tests prepare the fake's next replies, run a task to its end with waitForTask, then
 * compare the answer with what the cache, database, notifier and preference store hold. They rely
 * on getIt handing out the same cache and notifier that the repository and use cases write to.
 * Replies are scripted before the call they are meant for, since dropNext, holdNext and
 * answerNextStatus apply to the next request on a path.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "common/infrastructure/http/offline_exception.h"
#include "platform/http_remote_config.h"
#include "quitter/usecase/live_sessions/data/get_live_sessions_api_call.h"
#include "quitter/usecase/live_sessions/data/get_live_session_streaming_api_call.h"
#include "quitter/usecase/live_sessions/data/live_session_api_mapper.h"
#include "quitter/usecase/live_sessions/data/live_session_status_api_mapper.h"
#include "quitter/usecase/live_sessions/data/live_sessions_local_cache.h"
#include "quitter/usecase/live_sessions/data/live_sessions_local_database.h"
#include "quitter/usecase/live_sessions/data/live_sessions_repository.h"
#include "quitter/usecase/live_sessions/data/registered_live_sessions_repository.h"
#include "quitter/usecase/live_sessions/domain/get_session_registrations_use_case.h"
#include "quitter/usecase/live_sessions/domain/register_to_session_use_case.h"
#include "quitter/usecase/live_sessions/domain/send_question_use_case.h"
#include "quitter/usecase/live_sessions/domain/unregister_from_session_use_case.h"
#include "quitter/usecase/live_sessions/api/get_session_streaming_use_case.h"
#include "quitter/usecase/live_sessions/domain/live_sessions_change_notifier.h"
#include "quitter/usecase/live_sessions/live_sessions_test_support.h"
#include "testing/fake_live_sessions.h"
#include "testing/log_capture.h"
#include "testing/wait_for_task.h"

using namespace std::chrono_literals;

namespace {

// Fixed and in UTC, so the comparisons depend neither on the clock nor on the machine's time zone.
const QDateTime kLiveSessionsDataStart(QDate(2025, 3, 1), QTime(18, 30), Qt::UTC);

TEST(LiveSessionApiMapper, ReadsWhatItWritesWithAndWithoutASessionType) {
  // One session has a type and the other has none, so both forms of the optional field make the
  // round trip.
  const std::vector<LiveSession> sessions = {
      liveSessionAt("1", kLiveSessionsDataStart, "es", 4),
      liveSessionAt("2", kLiveSessionsDataStart.addDays(1), "en", std::nullopt,
                    LiveSessionStatus::finished)};
  LiveSessionApiMapper mapper;
  const QString text = mapper.toApiList(sessions);
  // The search covers the whole text, so the sample sessions must not contain the word "null"
  // themselves.
  EXPECT_FALSE(text.contains("null")) << "an absent type is left out: " << text.toStdString();
  const std::vector<LiveSession> read = mapper.toDomainList(text);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].sessionType, 4);
  EXPECT_EQ(read[1].sessionType, std::nullopt);
  EXPECT_EQ(read[0].date, kLiveSessionsDataStart);
  EXPECT_EQ(read[1].status, LiveSessionStatus::finished);
  EXPECT_EQ(read[0].expertBio, sessions[0].expertBio);
  EXPECT_EQ(read[1].sessionDescription, sessions[1].sessionDescription);
}

TEST(LiveSessionApiMapper, RefusesRepliesThatDoNotFit) {
  // The cases below, apart from the first two, are this valid reply with one edit, so the edit
  // alone can cause the refusal.
  const QString good = LiveSessionApiMapper().toApiList({liveSessionAt("1", kLiveSessionsDataStart)});
  struct Case {
    const char* name;
    QString text;
  };
  // An edit to a field that finds no match leaves the text valid, and its case then fails for want
  // of an exception instead of passing unnoticed.
  const Case cases[] = {
      {"not JSON", "<html>"},
      {"an object for a list", "{}"},
      {"a missing title", QString(good).replace("\"sessionTitle\"", "\"title\"")},
      {"a date as text", QString(good).replace(QRegularExpression("\"date\":\\d+"), "\"date\":\"soon\"")},
      {"a type as text", QString(good).replace("{", "{\"sessionType\":\"4\",")},
      {"an unknown status", QString(good).replace("\"Upcoming\"", "\"Soon\"")},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(LiveSessionApiMapper().toDomainList(c.text), std::runtime_error) << c.name;
  }
  // An empty list is a valid reply, unlike the empty object refused above.
  EXPECT_EQ(LiveSessionApiMapper().toDomainList("[]").size(), 0u);
  // An explicit null in a reply reads as no type, although the mapper's own text leaves the field
  // out.
  const QString null = QString(good).replace("{", "{\"sessionType\":null,");
  EXPECT_EQ(LiveSessionApiMapper().toDomainList(null).front().sessionType, std::nullopt);
}

TEST(LiveSessionStatusApiMapper, TakesQuotesAndWhiteSpaceOffAndNamesWhatItCannotRead) {
  struct Case {
    QString text;
    LiveSessionStatus status;
  };
  // Quotes are optional, and white space may stand outside them: `  "Finished"  ` comes down to
  // Finished before it is matched.
  const Case cases[] = {{"\"Live\"\n", LiveSessionStatus::live},
                        {"Upcoming", LiveSessionStatus::upcoming},
                        {"  \"Finished\"  ", LiveSessionStatus::finished}};
  for (const Case& c : cases) {
    EXPECT_EQ(LiveSessionStatusApiMapper::toDomain(c.text), c.status) << c.text.toStdString();
  }
  try {
    // Matching is case-sensitive, and the message carries the text without its quotes: `"live"` is
    // reported as live.
    LiveSessionStatusApiMapper::toDomain("\"live\"");
    // FAIL by default returns from the test and does not throw, so the catch below cannot swallow
    // it.
    FAIL() << "a status in the wrong case was read";
  } catch (const std::runtime_error& failure) {
    EXPECT_STREQ(failure.what(), "Unknown live session status: live");
  }
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class LiveSessionsDataTest : public LiveSessionsBackendTest {};

TEST_F(LiveSessionsDataTest, NoneOfTheFourRequestsCarriesTheAccountsToken) {
  // The missing header proves something only while there is an account whose token could have been
  // sent.
  signIn();
  serve({liveSessionAt("1", kLiveSessionsDataStart)});
  auto repository = getIt<LiveSessionsRepository>();
  waitForTask(repository->updateLiveSessions());
  waitForTask(repository->getSessionStatus("1"));
  waitForTask(repository->getLiveSessionStreaming());
  waitForTask(getIt<SendQuestionUseCase>()->launch("1", "Why?"));
  // Each of the four calls must make exactly one request; an extra refresh or a retry would show
  // up here.
  ASSERT_EQ(backend.requests().size(), 4);
  for (const FakeBackend::Request& request : backend.requests()) {
    EXPECT_FALSE(request.header("Authorization").has_value()) << request.path.toStdString();
  }
  // The status request names its session as eventId in the query, while the question names it as
  // sessionId in the form.
  EXPECT_EQ(backend.requestsTo("liveSessions/status").front().queryValue("eventId"), "1");
  const FakeBackend::Request question = backend.requestsTo("liveSessions/saveQuestion").front();
  EXPECT_EQ(question.formValue("sessionId"), "1");
  EXPECT_EQ(question.formValue("question"), "Why?");
}

TEST_F(LiveSessionsDataTest, NothingStreamsOnWhiteSpaceAnHttpErrorOrNoConnection) {
  auto notifier = getIt<LiveSessionsChangeNotifier>();
  // Attached before the first launch, so the count at the end covers the whole test.
  QSignalSpy changes(notifier.get(), &LiveSessionsChangeNotifier::changed);
  backend.liveSessionStreamingNow = " \n\t ";
  waitForTask(getIt<GetSessionStreamingUseCase>()->launch());
  EXPECT_EQ(notifier->streamingSession(), std::nullopt);
  EXPECT_EQ(changes.count(), 0) << "none streamed before, so nothing changed";

  // The call turns the error status into no session and a log line; it does not throw.
  backend.answerNextStatus("liveSessions/streamingNow", 503);
  {
    const LogCapture log;
    EXPECT_EQ(waitForTask(getIt<GetLiveSessionStreamingApiCall>()->launch()), std::nullopt);
    EXPECT_TRUE(log.lines().contains("GetLiveSessionStreamingApiCall: HTTP status error: 503"))
        << log.text().toStdString();
  }
  // A lost connection gives none here, whereas the request for the list fails with
  // OfflineException.
  backend.dropNext("liveSessions/streamingNow");
  EXPECT_EQ(waitForTask(getIt<GetLiveSessionStreamingApiCall>()->launch()), std::nullopt);

  const LiveSession live = liveSessionAt("7", kLiveSessionsDataStart, "en", 4, LiveSessionStatus::live);
  // The reply is a single object, not a list: mid(1) cuts the leading bracket and chopped(1) the
  // closing one, so `[{...}]` becomes `{...}`.
  backend.liveSessionStreamingNow = LiveSessionApiMapper().toApiList({live}).mid(1).chopped(1).toUtf8();
  waitForTask(getIt<GetSessionStreamingUseCase>()->launch());
  ASSERT_TRUE(notifier->streamingSession().has_value());
  EXPECT_EQ(notifier->streamingSession()->id, "7");
  // The one change is from none to session 7; the two calls made directly on the API class never
  // reached the notifier.
  EXPECT_EQ(changes.count(), 1);
}

TEST_F(LiveSessionsDataTest, AStoredCopyAnswersAtOnceWhileTheBackEndIsDown) {
  const std::vector<LiveSession> stored = {liveSessionAt("old", kLiveSessionsDataStart)};
  // Only the database is filled, so getLiveSessions finds no list in memory and goes on to the
  // stored copy.
  waitForTask(getIt<LiveSessionsLocalDatabase>()->set(stored));
  // With the request held open, the answer cannot have come from the back end.
  backend.holdNext("liveSessions/selected");
  const std::vector<LiveSession> answered = waitForTask(getIt<LiveSessionsRepository>()->getLiveSessions());
  EXPECT_EQ(answered, stored);
  // The refresh's request may reach the back end after the answer is given; qWaitFor keeps the
  // event loop running until it does.
  ASSERT_TRUE(QTest::qWaitFor([this] { return backend.heldCount() == 1; }))
      << "the refresh goes on in the background";
  backend.dropHeld();
  ASSERT_TRUE(QTest::qWaitFor([this] { return backend.heldCount() == 0; }));
  // A failed refresh leaves only a log line and so gives no event to wait for. These 50 ms let a
  // mistaken write happen before the copy is checked.
  QTest::qWait(50);
  EXPECT_EQ(getIt<LiveSessionsLocalDatabase>()->get(), stored) << "a failed refresh keeps the copy";
}

TEST_F(LiveSessionsDataTest, ABackgroundRefreshReplacesTheCopyAndTheListInMemory) {
  waitForTask(getIt<LiveSessionsLocalDatabase>()->set({liveSessionAt("old", kLiveSessionsDataStart)}));
  const std::vector<LiveSession> fresh = {liveSessionAt("new", kLiveSessionsDataStart.addDays(7))};
  serve(fresh);
  // This call answers the old list; the fresh one arrives through the refresh it starts.
  waitForTask(getIt<LiveSessionsRepository>()->getLiveSessions());
  // The repository writes the database before memory, so once memory holds the fresh list the
  // database can be checked without another wait.
  ASSERT_TRUE(QTest::qWaitFor([&fresh] { return getIt<LiveSessionsLocalCache>()->sessions() == fresh; }));
  EXPECT_EQ(getIt<LiveSessionsLocalDatabase>()->get(), fresh);
  // The drop can only hit the refresh, because the answer is taken from memory.
  backend.dropNext("liveSessions/selected");
  EXPECT_EQ(waitForTask(getIt<LiveSessionsRepository>()->getLiveSessions()), fresh)
      << "the memory's list answers next";
}

TEST_F(LiveSessionsDataTest, WithoutACopyTheCallerWaitsAndFailsWithTheRequest) {
  // The text breaks off inside the first object, so the mapper throws and the database answers
  // none.
  waitForTask(store->setString(LiveSessionsLocalDatabase::kKey, "[{\"id\":"));
  EXPECT_EQ(getIt<LiveSessionsLocalDatabase>()->get(), std::nullopt) << "a damaged copy is none";
  backend.dropNext("liveSessions/selected");
  EXPECT_THROW(waitForTask(getIt<LiveSessionsRepository>()->getLiveSessions()), OfflineException);
  // The failed request filled neither memory nor the database, so this call has to ask the back
  // end again.
  serve({liveSessionAt("1", kLiveSessionsDataStart)});
  EXPECT_EQ(waitForTask(getIt<LiveSessionsRepository>()->getLiveSessions()).size(), 1u);
}

TEST_F(LiveSessionsDataTest, AStatusReachesTheListInMemoryButNotTheStoredCopy) {
  serve({liveSessionAt("1", kLiveSessionsDataStart)});
  auto repository = getIt<LiveSessionsRepository>();
  // Fills memory and the stored copy with the same upcoming session, so any later difference comes
  // from the status request.
  waitForTask(repository->getLiveSessions());
  backend.liveSessionStatuses["1"] = "Live";
  EXPECT_EQ(waitForTask(repository->getSessionStatus("1")), LiveSessionStatus::live);
  // Held so that the refresh started by the next call cannot write the served list, still
  // upcoming, over memory or the store while the two are compared.
  backend.holdNext("liveSessions/selected");
  EXPECT_EQ(waitForTask(repository->getLiveSessions()).front().status, LiveSessionStatus::live);
  EXPECT_EQ(getIt<LiveSessionsLocalDatabase>()->get()->front().status, LiveSessionStatus::upcoming);
  backend.releaseHeld();
}

TEST_F(LiveSessionsDataTest, RegisteringTwiceStoresTwoAndOneUnregisterTakesOneAway) {
  auto notifier = getIt<LiveSessionsChangeNotifier>();
  waitForTask(getIt<RegisterToSessionUseCase>()->execute("1"));
  waitForTask(getIt<RegisterToSessionUseCase>()->execute("2"));
  EXPECT_EQ(waitForTask(getIt<RegisterToSessionUseCase>()->execute("1")),
            (QStringList{"1", "2", "1"}));
  // Only the first match goes: 1, 2, 1 becomes 2, 1, so session 1 is still registered once.
  EXPECT_EQ(waitForTask(getIt<UnregisterFromSessionUseCase>()->execute("1")),
            (QStringList{"2", "1"}));
  EXPECT_EQ(notifier->registeredSessions(), (QStringList{"2", "1"}));
  EXPECT_EQ(store->getStringList("registered_live_sessions"), (QStringList{"2", "1"}));
  // Empties the notifier alone, so the ids seen next must have been read back from the preference
  // store.
  notifier->setRegisteredSessions({});
  EXPECT_EQ(getIt<GetSessionRegistrationsUseCase>()->launch(), (QStringList{"2", "1"}));
  EXPECT_EQ(notifier->registeredSessions(), (QStringList{"2", "1"}));
}

}  // namespace

namespace {

// What a person trying the app is served: the app reads each session as its status says, and
// the remote configuration switches live sessions on only when asked to.
TEST_F(LiveSessionsDataTest, TheFakeBackEndsSessionsAndSwitchReachTheApp) {
  // Taken once and shared, so the checks on past and future dates do not shift while the test
  // runs.
  const QDateTime now = QDateTime::currentDateTimeUtc();
  const FakeLiveSessions served(backend, now, true);
  // Launched directly and not through the repository, so no list in memory or in the store can
  // answer in its place.
  const std::vector<LiveSession> sessions =
      waitForTask(GetLiveSessionsApiCall(getIt<VelmoraApiClient>()).launch());
  // The checks below rely on the order live, upcoming, finished, and the assertion guards the
  // three indexes.
  ASSERT_EQ(sessions.size(), 3u);
  EXPECT_EQ(sessions[0].status, LiveSessionStatus::live);
  EXPECT_LT(sessions[0].date, now);
  EXPECT_EQ(sessions[1].status, LiveSessionStatus::upcoming);
  EXPECT_GT(sessions[1].date, now);
  EXPECT_EQ(sessions[2].status, LiveSessionStatus::finished);
  auto repository = getIt<LiveSessionsRepository>();
  // The list and the status request must agree on every session served.
  for (const LiveSession& session : sessions) {
    EXPECT_EQ(waitForTask(repository->getSessionStatus(session.id)), session.status);
  }
  const std::optional<LiveSession> streaming = waitForTask(repository->getLiveSessionStreaming());
  ASSERT_TRUE(streaming);
  EXPECT_EQ(streaming->id, sessions[0].id);

  for (const bool enabled : {true, false}) {
    SCOPED_TRACE(enabled);
    // Each turn has its own back end and folder, so the second cannot be answered with what the
    // first one fetched.
    FakeBackend configured;
    const FakeLiveSessions switched(configured, now, enabled);
    QTemporaryDir folder;
    HttpRemoteConfig config(configured.baseAddress() + "/remote_config", folder.path());
    // The default is false, so the turn with true passes only if the fetched value takes its
    // place; the turn with false would also pass on the default.
    waitForTask(config.setDefaults({{FakeLiveSessions::kLiveSessionsSwitch, false}}));
    waitForTask(config.fetchAndActivate());
    EXPECT_EQ(config.value(FakeLiveSessions::kLiveSessionsSwitch).toBool(), enabled);
  }
}

}  // namespace
