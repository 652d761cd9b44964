/*
 * Tests the domain classes at two levels. The language filter, the two notifiers and the
 * calculator are built directly and checked by return values and signal counts. The banner and
 * status-refresh use cases run through the service registry on the fixture's fake back end and
 * virtual clock, where bannerFor() loads a list, launches the banner update and reads back what is
 * shown. The refresh test depends on that order, since the refresh takes its session from the
 * banner.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "quitter/usecase/live_sessions/api/live_session_banner_change_notifier.h"
#include "quitter/usecase/live_sessions/api/refresh_upcoming_session_status_use_case.h"
#include "quitter/usecase/live_sessions/api/update_live_session_banner_use_case.h"
#include "quitter/usecase/live_sessions/domain/live_session_calculator.h"
#include "quitter/usecase/live_sessions/domain/live_sessions_change_notifier.h"
#include "quitter/usecase/live_sessions/domain/sessions_filter.h"
#include "quitter/usecase/live_sessions/live_sessions_test_support.h"
#include "testing/wait_for_task.h"

using namespace std::chrono_literals;

namespace {

// Session dates below are offsets from this UTC moment, which the banner fixture also sets on its
// clock; that makes "seconds before start" exact.
const QDateTime kLiveSessionsDomainNow(QDate(2025, 5, 10), QTime(17, 0), Qt::UTC);

QStringList liveSessionIds(const std::vector<LiveSession>& sessions) {
  QStringList ids;
  for (const LiveSession& session : sessions) ids << session.id;
  return ids;
}

TEST(SessionsFilter, KeepsTheUsersLanguageElseSpanish) {
  struct Case {
    const char* language;
    QStringList sessionLanguages;
    QStringList kept;
  };
  // The "de" row has neither German nor Spanish sessions, so the fallback pass finds nothing
  // either and the result is empty.
  const Case cases[] = {
      {"pt_BR", {"es", "en"}, {"es"}},
      {"en", {"en_US", "es"}, {"en_US"}},
      {"es_MX", {"es", "en", "es_ES"}, {"es", "es_ES"}},
      // A regional language matches its sessions by the language alone, not by falling back.
      {"en_GB", {"en", "es", "en_US", "fr"}, {"en", "en_US"}},
      {"de", {"en", "fr"}, {}},
      {"fr", {}, {}},
  };
  for (const Case& c : cases) {
    std::vector<LiveSession> sessions;
    for (const QString& language : c.sessionLanguages) {
      // The language doubles as the id, so the kept ids compared below read as the kept languages.
      sessions.push_back(liveSessionAt(language, kLiveSessionsDomainNow, language));
    }
    EXPECT_EQ(liveSessionIds(SessionsFilter(c.language).filterSessions(sessions)), c.kept)
        << c.language;
  }
}

TEST(LiveSessionsChangeNotifier, NotifiesOnlyWhatChanges) {
  LiveSessionsChangeNotifier notifier;
  QSignalSpy changes(&notifier, &LiveSessionsChangeNotifier::changed);
  EXPECT_TRUE(notifier.getLiveSessions("en").empty());
  notifier.setSessionStatus("1", LiveSessionStatus::live);
  EXPECT_EQ(changes.count(), 0) << "no list yet";
  notifier.setSessions({liveSessionAt("1", kLiveSessionsDomainNow), liveSessionAt("2", kLiveSessionsDomainNow)});
  // liveSessionAt() makes upcoming sessions by default, so this write changes nothing and the
  // single signal counted is the one from setSessions().
  notifier.setSessionStatus("1", LiveSessionStatus::upcoming);
  EXPECT_EQ(changes.count(), 1) << "the same status";
  notifier.setSessionStatus("1", LiveSessionStatus::live);
  EXPECT_EQ(changes.count(), 2);
  EXPECT_EQ(notifier.sessions()->at(0).status, LiveSessionStatus::live);
  EXPECT_EQ(notifier.sessions()->at(1).status, LiveSessionStatus::upcoming);

  const LiveSession streaming = liveSessionAt("1", kLiveSessionsDomainNow);
  // Nothing streams yet, so clearing is silent; the first streaming session brings the third
  // signal, and its copy with another status but the same id brings none.
  notifier.setStreamingSession(std::nullopt);
  notifier.setStreamingSession(streaming);
  notifier.setStreamingSession(streaming.copyWith(LiveSessionStatus::live));
  EXPECT_EQ(changes.count(), 3) << "the streaming session counts by id";
  notifier.setStreamingSession(std::nullopt);
  EXPECT_EQ(changes.count(), 4);
}

TEST(LiveSessionBannerChangeNotifier, ShowsOnChangeAndKeepsWhatItShowedWhenHidden) {
  LiveSessionBannerChangeNotifier banner;
  QSignalSpy changes(&banner, &LiveSessionBannerChangeNotifier::changed);
  // Hiding a banner that is not shown must not notify: the count of 1 below belongs to the first
  // show(), the repeated one being equal in session and minutes.
  banner.hide();
  const LiveSession session = liveSessionAt("1", kLiveSessionsDomainNow, "en", 4);
  banner.show(session, 12);
  banner.show(session, 12);
  EXPECT_EQ(changes.count(), 1);
  banner.show(session, 11);
  banner.showStreaming(session);
  EXPECT_EQ(changes.count(), 3);
  EXPECT_EQ(banner.minutes(), std::nullopt);
  banner.hide();
  EXPECT_FALSE(banner.isVisible());
  EXPECT_EQ(banner.session(), session) << "kept for the closing animation";
  EXPECT_EQ(changes.count(), 4);
}

TEST(LiveSessionCalculator, QuestionsFromAnHourBeforeUntilTwentyMinutesAfterForQAndAOnly) {
  const LiveSessionCalculator calculator;
  struct Case {
    qint64 secondsBeforeStart;
    std::optional<int> type;
    bool accepts;
  };
  // The rows sit on both edges of the window: 3600 seconds before is still in and 3601 is out,
  // while 1199 seconds after is in and 1200 is out. The rows at 1800 are well inside it and fail
  // by type alone.
  const Case cases[] = {{3601, 4, false}, {3600, 4, true},  {0, 4, true},
                        {-1199, 4, true}, {-1200, 4, false}, {1800, 3, false},
                        {1800, std::nullopt, false}};
  for (const Case& c : cases) {
    const LiveSession session =
        liveSessionAt("1", kLiveSessionsDomainNow.addSecs(c.secondsBeforeStart), "en", c.type);
    EXPECT_EQ(calculator.acceptsEarlyQuestions(session, kLiveSessionsDomainNow), c.accepts)
        << c.secondsBeforeStart;
  }
}

class LiveSessionBannerTest : public LiveSessionsBackendTest {
 protected:
  void SetUp() override {
    LiveSessionsBackendTest::SetUp();
    // Set after the base class has registered the clock and before a test launches anything that
    // reads it.
    clock->setNow(kLiveSessionsDomainNow);
  }

  // The two optionals tell three outcomes apart: an empty outer one means hidden, an empty inner
  // one means visible without minutes, as for a streaming session, and a number is the minutes
  // shown.
  std::optional<std::optional<int>> bannerFor(const std::vector<LiveSession>& sessions) {
    getIt<LiveSessionsChangeNotifier>()->setSessions(sessions);
    waitForTask(getIt<UpdateLiveSessionBannerUseCase>()->launch());
    auto banner = getIt<LiveSessionBannerChangeNotifier>();
    if (!banner->isVisible()) return std::nullopt;
    return banner->minutes();
  }

  // Type 4 is the one the calculator test expects to take questions; the shared default id lets
  // two calls stand for the same session at different distances.
  LiveSession qAndAIn(qint64 seconds, const QString& id = "qa") {
    return liveSessionAt(id, kLiveSessionsDomainNow.addSecs(seconds), "en", 4);
  }
};

TEST_F(LiveSessionBannerTest, AnnouncesAQAndAnHourAheadCountingMinutesUpAndClosesAfterTwenty) {
  struct Case {
    qint64 secondsBeforeStart;
    std::optional<std::optional<int>> banner;
  };
  // 3540 seconds are exactly 59 minutes and 3541 round up to 60. Below 60 seconds the count is 0
  // and stays there after the start, so 19 minutes in the banner still shows 0, and at 21 minutes
  // it is hidden.
  const Case cases[] = {{3601, std::nullopt}, {3600, 60}, {3541, 60}, {3540, 59},
                        {60, 1},              {59, 0},    {0, 0},     {-19 * 60, 0},
                        {-21 * 60, std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(bannerFor({qAndAIn(c.secondsBeforeStart)}), c.banner) << c.secondsBeforeStart;
  }
}

TEST_F(LiveSessionBannerTest, OnlyUpcomingQAndAsInTheUsersLanguageTheEarliestFirst) {
  LiveSession other = qAndAIn(600, "other");
  other.sessionType = 1;
  LiveSession spanish = qAndAIn(300, "spanish");
  spanish.language = "es";
  EXPECT_EQ(bannerFor({other}), std::nullopt) << "another type waits until it streams";
  // The Spanish session starts first but is left out, because English ones exist and the fallback
  // is not used. Of those, the one 600 seconds ahead wins over the one listed before it, giving
  // 600 / 60 = 10.
  EXPECT_EQ(bannerFor({qAndAIn(900, "later"), spanish, qAndAIn(600, "sooner")}), 10);
  EXPECT_EQ(getIt<LiveSessionBannerChangeNotifier>()->session()->id, "sooner");
  EXPECT_EQ(bannerFor({qAndAIn(600).copyWith(LiveSessionStatus::live)}), std::nullopt);
}

TEST_F(LiveSessionBannerTest, AStreamingSessionWinsWithoutMinutes) {
  getIt<LiveSessionsChangeNotifier>()->setStreamingSession(liveSessionAt("now", kLiveSessionsDomainNow));
  // Wrapping an empty optional expects a visible banner without minutes; a plain nullopt would
  // mean a hidden one.
  EXPECT_EQ(bannerFor({qAndAIn(600)}), std::make_optional(std::optional<int>()));
  EXPECT_EQ(getIt<LiveSessionBannerChangeNotifier>()->session()->id, "now");
}

TEST_F(LiveSessionBannerTest, TheStatusIsAskedOnlyOnceTheAnnouncedSessionIsDue) {
  const LiveSession due = qAndAIn(0);
  backend.liveSessionStatuses[due.id] = "Live";
  // The banner now announces a session 120 seconds ahead, whose date is later than the clock, so
  // the refresh returns before it asks the back end.
  bannerFor({qAndAIn(120)});
  waitForTask(getIt<RefreshUpcomingSessionStatusUseCase>()->launch());
  EXPECT_TRUE(backend.requestsTo("liveSessions/status").isEmpty()) << "not yet due";

  // The start equals the clock's now, which already counts as due.
  bannerFor({due});
  backend.answerNextStatus("liveSessions/status", 500);
  waitForTask(getIt<RefreshUpcomingSessionStatusUseCase>()->launch());
  EXPECT_EQ(getIt<LiveSessionsChangeNotifier>()->sessions()->front().status,
            LiveSessionStatus::upcoming) << "a failure changes nothing";
  // The failure left both the banner and the list in place, so a second launch passes the same
  // checks and asks again, which makes two requests in total.
  waitForTask(getIt<RefreshUpcomingSessionStatusUseCase>()->launch());
  EXPECT_EQ(backend.requestsTo("liveSessions/status").size(), 2);
  EXPECT_EQ(getIt<LiveSessionsChangeNotifier>()->sessions()->front().status, LiveSessionStatus::live);
}

}  // namespace
