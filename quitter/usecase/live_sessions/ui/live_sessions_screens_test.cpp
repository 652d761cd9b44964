/*
 * Drives the live session screens as a user would, with taps, typing and sensor readings, and
 * checks what they show, send and store. The fixture puts fakes for analytics, calendar, sharing,
 * rating and the video player into the service registry, while the back end is a local one whose
 * answers each test sets. Time is virtual, so polling and the hour before a session pass in
 * moments. Further tests cover the orientation rule and the real web engine player without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <numbers>

#include "common/infrastructure/platform/platform_wrapper.h"
#include "common/widget/text/app_text_form_field.h"
#include "platform/accelerometer.h"
#include "platform/analytics.h"
#include "platform/product_analytics.h"
#include "platform/share_sheet.h"
#include "quitter/usecase/appstore_rating/api/app_store_rating_manager.h"
#include "quitter/usecase/live_sessions/api/live_session_banner_change_notifier.h"
#include "quitter/usecase/live_sessions/data/live_session_status_api_mapper.h"
#include "quitter/usecase/live_sessions/domain/live_sessions_change_notifier.h"
#include "quitter/usecase/live_sessions/live_sessions_test_support.h"
#include "quitter/usecase/live_sessions/reminders/live_sessions_notification_scheduler.h"
#include "quitter/usecase/live_sessions/ui/list/live_sessions_list_screen.h"
#include "quitter/usecase/live_sessions/ui/player/fake_youtube_player_controller_test_support.h"
#include "quitter/usecase/live_sessions/ui/player/player_orientation.h"
#include "quitter/usecase/live_sessions/ui/player/web_engine_youtube_player_controller.h"
#include "quitter/usecase/live_sessions/ui/player/youtube_player_screen.h"
#include "quitter/usecase/live_sessions/ui/detail/session_detail_screen.h"
#include "quitter/usecase/live_sessions/ui/detail/session_question_input.h"
#include "quitter/usecase/live_sessions/ui/banner/session_streaming_top_bar_widget.h"
#include "testing/common/gallery_shot.h"
#include "testing/common/outside_text_labels.h"
#include "testing/common/screen_fixture.h"
#include "testing/fake_add_to_calendar.h"
#include "testing/fake_analytics.h"
#include "testing/fake_product_analytics.h"
#include "testing/fake_share_sheet.h"
#include "testing/wait_for_task.h"

using namespace std::chrono_literals;
using Form = SessionDetailScreen::Form;

namespace {

// The virtual clock starts here in each fixture test, and sessions are placed relative to it, so
// nothing depends on the real date.
const QDateTime kScreensNow(QDate(2025, 9, 3), QTime(17, 0), Qt::UTC);

// Finishes each request at once without showing anything, and counts just the quick reviews, which
// is what the player test asks about.
class CountingQuickReview : public AppStoreRatingManager {
 public:
  QCoro::Task<> showDialogIfNeeded(QWidget*) override { co_return; }
  QCoro::Task<> showRateDialog(QWidget*) override { co_return; }
  QCoro::Task<> launchQuickReview() override {
    ++requests;
    co_return;
  }
  QCoro::Task<bool> openStoreListing() override { co_return true; }
  QString label(const AppLocalizations&) const override { return {}; }
  int requests = 0;
};

// Widgets and fakes share this fixture's life. The fakes are shared pointers created with the
// fixture, so a test can read what they recorded after the screens have used them through the
// registry.
class LiveSessionsScreensTest : public LiveSessionsBackendTest {
 protected:
  // The base class goes first, as the clock is used right after it. The screen fixture comes last,
  // when the services that screens look up are all registered.
  void SetUp() override {
    LiveSessionsBackendTest::SetUp();
    clock->setNow(kScreensNow);
    ServiceRegistry& registry = ServiceRegistry::instance();
    registry.registerSingleton<Analytics>(analytics);
    registry.registerSingleton<ProductAnalytics>(productAnalytics);
    registry.registerSingleton<AddToCalendar>(calendar);
    registry.registerSingleton<ShareSheet>(shareSheet);
    registry.registerSingleton<AppStoreRatingManager>(rating);
    registry.registerLazySingleton<PlatformWrapper>([] { return std::make_shared<PlatformWrapper>(); });
    fixture = std::make_unique<ScreenFixture>();
  }
  void registerBeforeSetUp(ServiceRegistry& registry) override {
    // A factory gives each request a new fake player. The list keeps them in order of creation, so
    // players.back() belongs to the screen opened last.
    registry.registerFactory<YoutubePlayerController>([this] {
      auto player = std::make_shared<FakeYoutubePlayerController>();
      players << player.get();
      return player;
    });
  }
  void TearDown() override {
    // Screens go first, while the registry still has the services their closing code uses; the
    // base class takes its part down last.
    fixture.reset();
    ScreenFixture::settle();
    // A closed player reports its watching time after a preference write: let it finish while
    // the services are still there.
    waitForTask(store->setBool("live_sessions_test_flush", true));
    ScreenFixture::settle();
    LiveSessionsBackendTest::TearDown();
  }

  template <class T>
  T* open(T* screen) {
    // Returns the same pointer with its concrete type once the event loop has settled, so a test
    // can question the screen directly.
    fixture->navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
    ScreenFixture::settle();
    return screen;
  }

  // Lets the virtual clock and the loopback back end move on together.
  void runFor(std::chrono::milliseconds span) {
    // Each step moves the virtual clock by 100 ms but waits only about 5 ms of real time, in which
    // timers and replies are handled. runFor(1500ms) is thus 15 steps; a span that is not a
    // multiple of 100 ms is rounded up, so 250ms would advance 300 ms. One big jump would leave no
    // room for replies between polls.
    for (auto step = 0ms; step < span; step += 100ms) {
      clock->advance(100ms);
      QTest::qWait(5);
    }
    ScreenFixture::settle();
  }

  template <class T = QWidget>
  T* find(const QString& name) const {
    return fixture->find<T>(name);
  }

  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  std::shared_ptr<FakeProductAnalytics> productAnalytics = std::make_shared<FakeProductAnalytics>();
  std::shared_ptr<FakeAddToCalendar> calendar = std::make_shared<FakeAddToCalendar>();
  std::shared_ptr<FakeShareSheet> shareSheet = std::make_shared<FakeShareSheet>();
  std::shared_ptr<CountingQuickReview> rating = std::make_shared<CountingQuickReview>();
  QList<FakeYoutubePlayerController*> players;
  std::unique_ptr<ScreenFixture> fixture;
};

// Checks the wording first, straight from the message function, and then the banner widget itself
// as its notifier changes. No minutes means streaming now, 0 means about to start, and the unit
// changes between 59 minutes and 60, which reads as 1 hour.
TEST_F(LiveSessionsScreensTest, TheBannerSaysWhatTheStateIs) {
  const AppLocalizations& texts = *fixture->texts;
  struct Case {
    std::optional<int> minutes;
    QString message;
  };
  const Case cases[] = {
      {std::nullopt, "A live session is currently streaming"},
      {0, "We're almost there! The live Q&A session is about to start. Send us your questions now!"},
      {60, "We're almost there! The live Q&A session starts in 1 hour. Send us your questions now!"},
      {59, "We're almost there! The live Q&A session starts in 59 minutes. Send us your questions now!"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SessionStreamingTopBarWidget::message(texts, c.minutes), c.message);
  }
  auto banner = getIt<LiveSessionBannerChangeNotifier>();
  auto* widget = new SessionStreamingTopBarWidget(banner);
  fixture->screen->layout()->addWidget(widget);
  ScreenFixture::settle();
  // The session is 600 seconds ahead, which matches the 10 minutes passed along. Before the start
  // the banner invites questions; once streaming it invites watching.
  banner->show(liveSessionAt("qa", kScreensNow.addSecs(600), "en", 4), 10);
  EXPECT_EQ(find("session_streaming_top_bar_banner")->property("action"), "Ask");
  banner->showStreaming(liveSessionAt("qa", kScreensNow, "en", 4, LiveSessionStatus::live));
  EXPECT_EQ(find("session_streaming_top_bar_banner")->property("action"), "Watch");
  fixture->click(find("session_streaming_top_bar_banner"));
  auto* detail = qobject_cast<SessionDetailScreen*>(fixture->topPage());
  ASSERT_NE(detail, nullptr) << "a tap opens the session";
  EXPECT_EQ(detail->form(), Form::live);
}

// Follows one list through its user's actions: the rows that appear, registering, unregistering,
// the calendar and opening a session. The four sessions differ in status or language, so each
// takes another path through the list.
TEST_F(LiveSessionsScreensTest, TheListShowsEachSessionInItsFormAndRegistersWithReminders) {
  serve({liveSessionAt("live", kScreensNow.addSecs(-300), "en", 4, LiveSessionStatus::live),
         liveSessionAt("next", kScreensNow.addSecs(3 * 3600)),
         liveSessionAt("spanish", kScreensNow.addDays(2), "es"),
         liveSessionAt("old", kScreensNow.addDays(-3), "en", std::nullopt, LiveSessionStatus::finished)});
  open(new LiveSessionsListScreen);
  ASSERT_TRUE(QTest::qWaitFor([this] { return find("live_session_row_next") != nullptr; }));
  EXPECT_NE(find("scheduled_session_row_live")->findChild<QWidget*>("live_label"), nullptr);
  EXPECT_NE(find("finished_session_row_old"), nullptr);
  EXPECT_EQ(find("live_session_row_spanish"), nullptr) << "another language";
  EXPECT_EQ(find("scheduled_session_row_live")->findChild<QWidget*>("live_session_register"), nullptr);

  fixture->click(find("scheduled_session_row_next")->findChild<QWidget*>("live_session_register"));
  // Registering makes the list build new rows, so the row is looked up again on each try instead
  // of being kept. The null check covers the moments when it is not there.
  ASSERT_TRUE(QTest::qWaitFor([this] {
    return find("scheduled_session_row_next") &&
           find("scheduled_session_row_next")->findChild<QWidget*>("live_session_unregister");
  }));
  // The session is three hours ahead, so reminders one hour and one minute before still lie in the
  // future, while one a day before would lie in the past. That leaves two.
  ASSERT_TRUE(QTest::qWaitFor([this] { return centre->pending.size() == 2; }))
      << "the hour and the minute before; the day before has passed";
  EXPECT_EQ(store->getStringList("registered_live_sessions"), QStringList{"next"});
  EXPECT_TRUE(analytics->eventNames().contains("register_to_session"));

  fixture->click(find("scheduled_session_row_next")->findChild<QWidget*>("live_session_unregister"));
  // Reminders and the stored list are waited for one after the other, since the first being empty
  // does not show that the second has been written.
  ASSERT_TRUE(QTest::qWaitFor([this] { return centre->pending.isEmpty(); }));
  ASSERT_TRUE(QTest::qWaitFor([this] { return store->getStringList("registered_live_sessions") == QStringList(); }));

  fixture->click(find("scheduled_session_row_next")->findChild<QWidget*>("live_session_add_to_calendar"));
  ASSERT_EQ(calendar->events.size(), 1);
  EXPECT_EQ(calendar->events.front().title, "Charla Velmora: Session next");
  EXPECT_TRUE(analytics->eventNames().contains("add_session_to_calendar"));

  fixture->click(find("live_session_row_old"));
  auto* detail = qobject_cast<SessionDetailScreen*>(fixture->topPage());
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->form(), Form::finished);
}

// All three sessions start a day ahead, so the differing forms can only come from the status and
// not from the date.
TEST_F(LiveSessionsScreensTest, TheDetailTakesTheFormOfItsStatus) {
  struct Case {
    LiveSessionStatus status;
    Form form;
  };
  const Case cases[] = {{LiveSessionStatus::upcoming, Form::notStarted},
                        {LiveSessionStatus::live, Form::live},
                        {LiveSessionStatus::finished, Form::finished}};
  for (const Case& c : cases) {
    const LiveSession session = liveSessionAt("s", kScreensNow.addDays(1), "en", std::nullopt, c.status);
    // The screen goes on asking for the status after it opens. The back end has to agree with the
    // session given, or an answer could change the form before it is checked.
    backend.liveSessionStatuses["s"] = LiveSessionStatusApiMapper::toApi(c.status);
    auto* screen = open(new SessionDetailScreen(session));
    EXPECT_EQ(screen->form(), c.form);
    fixture->navigator->pop(std::nullopt);
    ScreenFixture::settle();
  }
}

// Takes one screen through a whole session without reopening it. The start is at 19:00 on the
// virtual clock, which begins at 17:00.
TEST_F(LiveSessionsScreensTest, ADetailBeforeDuringAndAfterItsSession) {
  const LiveSession session = liveSessionAt("qa", kScreensNow.addSecs(2 * 3600), "en", 4);
  auto* screen = open(new SessionDetailScreen(session));
  EXPECT_EQ(screen->form(), Form::notStarted);
  EXPECT_NE(find("live_session_register"), nullptr) << "the start is ahead";
  EXPECT_EQ(screen->questionInput(), nullptr) << "questions open an hour before";
  // 3600 + 1800 seconds bring the clock to 18:30, half an hour before the start and so within the
  // hour in which questions are open. The short run after it lets the screen notice the new time.
  clock->setNow(kScreensNow.addSecs(3600 + 1800));
  runFor(1s);
  ASSERT_NE(screen->questionInput(), nullptr);
  EXPECT_TRUE(screen->questionInput()->isVisible());

  backend.liveSessionStatuses["qa"] = "Live";
  runFor(1500ms);
  EXPECT_EQ(screen->form(), Form::live);
  // Going live creates exactly one player, which is given the session's video.
  ASSERT_EQ(players.size(), 1);
  EXPECT_EQ(players.back()->loads, QStringList{"video_qa"});
  EXPECT_TRUE(screen->questionInput()->isVisible()) << "type 4 takes questions while live";

  backend.liveSessionStatuses["qa"] = "Finished";
  runFor(1500ms);
  EXPECT_EQ(screen->form(), Form::finished);
  // The question box still exists once the session has finished, but hidden, so its visibility is
  // checked rather than a null pointer.
  EXPECT_FALSE(screen->questionInput()->isVisible());
}

// Holds one status answer back while the clock runs on, to show that requests do not overlap. If
// they did, a late Upcoming could arrive after a newer Live and turn the screen back.
TEST_F(LiveSessionsScreensTest, APollWaitsForTheOneBeforeItSoAnOldAnswerCannotWin) {
  auto* screen = open(new SessionDetailScreen(liveSessionAt("s", kScreensNow.addSecs(-60))));
  ASSERT_TRUE(QTest::qWaitFor([this] { return backend.requestsTo("liveSessions/status").size() == 1; }));
  backend.liveSessionStatuses["s"] = "Live";
  runFor(1s);
  EXPECT_EQ(screen->form(), Form::live);
  // The count so far is the base for the later checks, because how many polls fit into the first
  // second does not matter here.
  const int before = backend.requestsTo("liveSessions/status").size();
  backend.liveSessionStatuses["s"] = "Upcoming";
  backend.holdNext("liveSessions/status");
  runFor(1s);
  ASSERT_TRUE(QTest::qWaitFor([this] { return backend.heldCount() == 1; }));
  backend.liveSessionStatuses["s"] = "Live";
  // Three seconds would be enough for further polls, yet the count may grow only by the request
  // being held.
  runFor(3s);
  EXPECT_EQ(backend.requestsTo("liveSessions/status").size(), before + 1)
      << "no second request while one is out";
  // Set to Upcoming again before the release, so that the held answer is the outdated one whether
  // the back end reads the status on arrival or on release.
  backend.liveSessionStatuses["s"] = "Upcoming";
  backend.releaseHeld();
  ASSERT_TRUE(QTest::qWaitFor([this] { return backend.heldCount() == 0; }));
  ScreenFixture::settle();
  backend.liveSessionStatuses["s"] = "Live";
  runFor(2s);
  // Polling has to resume after the slow answer, and the next one puts the screen back to live.
  EXPECT_GT(backend.requestsTo("liveSessions/status").size(), before + 1) << "polling goes on";
  EXPECT_EQ(screen->form(), Form::live);
}

// Varies type, time and status one against the other. Type 4 takes questions when live or within
// the last hour: 1800 seconds ahead is inside it, 3 * 3600 is not. Type 1 never shows the box in
// these cases.
TEST_F(LiveSessionsScreensTest, OnlyQAndASessionsTakeQuestions) {
  struct Case {
    const char* name;
    std::optional<int> type;
    qint64 secondsAhead;
    LiveSessionStatus status;
    bool box;
  };
  const Case cases[] = {
      {"Q&A half an hour ahead", 4, 1800, LiveSessionStatus::upcoming, true},
      {"talk half an hour ahead", 1, 1800, LiveSessionStatus::upcoming, false},
      {"Q&A three hours ahead", 4, 3 * 3600, LiveSessionStatus::upcoming, false},
      {"Q&A live", 4, -600, LiveSessionStatus::live, true},
      {"talk live", 1, -600, LiveSessionStatus::live, false},
  };
  for (const Case& c : cases) {
    const LiveSession session = liveSessionAt("s", kScreensNow.addSecs(c.secondsAhead), "en", c.type, c.status);
    backend.liveSessionStatuses["s"] = LiveSessionStatusApiMapper::toApi(c.status);
    auto* screen = open(new SessionDetailScreen(session));
    // The box may not have been created at all or may be there but hidden; both count as not
    // shown.
    const bool shown = screen->questionInput() && screen->questionInput()->isVisible();
    EXPECT_EQ(shown, c.box) << c.name;
    fixture->navigator->pop(std::nullopt);
    ScreenFixture::settle();
  }
}

// The session is ten minutes ahead, so the box is open from the start. The switch to live must
// keep the typed text exactly, outer spaces included; they are removed only in what is sent.
TEST_F(LiveSessionsScreensTest, AQuestionBeingTypedSurvivesTheSwitchToLiveAndIsSentTrimmed) {
  const LiveSession session = liveSessionAt("qa", kScreensNow.addSecs(600), "en", 4);
  auto* screen = open(new SessionDetailScreen(session));
  auto* field = screen->questionInput()->findChild<AppTextFormField*>("session_question_field");
  ASSERT_NE(field, nullptr);
  QTest::keyClicks(field->editor(), "  Does it get easier?  ");
  EXPECT_TRUE(screen->questionInput()->canSend());
  backend.liveSessionStatuses["qa"] = "Live";
  runFor(1500ms);
  ASSERT_EQ(screen->form(), Form::live);
  EXPECT_EQ(screen->questionInput()->text(), "  Does it get easier?  ");

  fixture->click(screen->questionInput()->findChild<QWidget*>("session_question_send"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return !backend.requestsTo("liveSessions/saveQuestion").isEmpty(); }));
  EXPECT_EQ(backend.requestsTo("liveSessions/saveQuestion").front().formValue("question"),
            "Does it get easier?");
  // The field is emptied after the question has been sent, not at the tap, so this is waited for.
  // An empty field then turns sending off again.
  ASSERT_TRUE(QTest::qWaitFor([screen] { return screen->questionInput()->text().isEmpty(); }));
  EXPECT_NE(find("overlay_toast"), nullptr);
  EXPECT_FALSE(screen->questionInput()->canSend());
}

// The first attempt loses its connection, which must leave the text in place and offer another try
// from the dialog.
TEST_F(LiveSessionsScreensTest, OfflineTheQuestionStaysAndTheDialogOffersToSendAgain) {
  const LiveSession session = liveSessionAt("qa", kScreensNow.addSecs(-60), "en", 4, LiveSessionStatus::live);
  backend.liveSessionStatuses["qa"] = "Live";
  auto* screen = open(new SessionDetailScreen(session));
  QTest::keyClicks(
      screen->questionInput()->findChild<AppTextFormField*>("session_question_field")->editor(), "Why?");
  // Drops just the next request of this kind, so the retry gets through. The dropped one is still
  // counted, which makes two in the end.
  backend.dropNext("liveSessions/saveQuestion");
  fixture->click(screen->questionInput()->findChild<QWidget*>("session_question_send"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return find("error_dialog_button") != nullptr; }));
  EXPECT_EQ(screen->questionInput()->text(), "Why?");
  EXPECT_TRUE(screen->questionInput()->canSend());
  fixture->click(find("error_dialog_button"));
  ASSERT_TRUE(QTest::qWaitFor([screen] { return screen->questionInput()->text().isEmpty(); }))
      << "the retry sends it";
  EXPECT_EQ(backend.requestsTo("liveSessions/saveQuestion").size(), 2);
}

// The screen is opened with an id alone and has to find the session in the fetched list, which
// holds a different one.
TEST_F(LiveSessionsScreensTest, AReminderForASessionNotInTheListKeepsTheProgressIndicator) {
  serve({liveSessionAt("other", kScreensNow.addDays(1))});
  auto* screen = open(new SessionDetailScreen(QString("gone")));
  // Waits until the list has been asked for, as the loading form would prove nothing before that.
  // With no session found there is none to ask a status for, hence no status request.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !backend.requestsTo("liveSessions/selected").isEmpty(); }));
  runFor(2s);
  EXPECT_EQ(screen->form(), Form::loading);
  EXPECT_NE(find("session_detail_loading"), nullptr);
  EXPECT_TRUE(backend.requestsTo("liveSessions/status").isEmpty());
}

// Gravity on x means landscape, turned a quarter either way by its sign; on y it means portrait
// for both signs. When neither passes 6, as with a device lying flat or with 5.9 as the largest
// value, there is no orientation and the caller keeps the one it has.
TEST(PlayerOrientation, FollowsTheStrongestAxisBeyondSix) {
  struct Case {
    double x, y, z;
    std::optional<PlayerOrientation> orientation;
  };
  const double quarter = std::numbers::pi / 2;
  const Case cases[] = {
      {9.8, 0, 0, PlayerOrientation{true, quarter}},
      {-9.8, 1, 0, PlayerOrientation{true, -quarter}},
      {0.5, 9.8, 0.3, PlayerOrientation{false, 0}},
      {0, -9.8, 0, PlayerOrientation{false, 0}},
      {0.2, 0.1, 9.8, std::nullopt},
      {5.9, 5.0, 3.0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlayerOrientation::fromReading(c.x, c.y, c.z), c.orientation) << c.x << " " << c.y;
  }
}

// Goes through a recording's life in one screen: load, turning, playing to the end, sharing and
// closing.
TEST_F(LiveSessionsScreensTest, ThePlayerTurnsSidewaysAsksForAReviewOnceAndReleasesAll) {
  auto* content = new QLabel("content");
  auto* screen = open(new YouTubePlayerScreen("abc_DEF-123", content, false, "s1"));
  ASSERT_EQ(players.size(), 1);
  EXPECT_EQ(players.front()->loads, QStringList{"abc_DEF-123"});
  EXPECT_TRUE(analytics->eventNames().contains("live_session_recording_opened"));
  auto accelerometer = getIt<Accelerometer>();
  // A strong negative x reading turns the player sideways, and the content below it is hidden to
  // make room. The flat reading that follows gives no orientation, so nothing changes until y
  // takes over.
  accelerometer->report(-9.8, 0.5, 0.5);
  EXPECT_TRUE(screen->orientation().landscape);
  EXPECT_FALSE(content->isVisible());
  accelerometer->report(0, 0, 9.8);
  EXPECT_TRUE(screen->orientation().landscape) << "lying flat keeps the mode";
  accelerometer->report(0, 9.8, 0);
  EXPECT_FALSE(screen->orientation().landscape);
  EXPECT_TRUE(content->isVisible());

  // The video ends twice with a replay between, yet a single review request is expected for the
  // screen.
  players.front()->play(YoutubePlayerController::State::ended);
  players.front()->play(YoutubePlayerController::State::playing);
  players.front()->play(YoutubePlayerController::State::ended);
  ScreenFixture::settle();
  EXPECT_EQ(rating->requests, 1);

  fixture->click(find("live_session_share"));
  ASSERT_EQ(shareSheet->shares.size(), 1);
  EXPECT_EQ(shareSheet->shares.front().text, "https://www.youtube.com/watch?v=abc_DEF-123");

  FakeYoutubePlayerController* player = players.front();
  fixture->navigator->pop(std::nullopt);
  ScreenFixture::settle();
  // Closing the page must close its player once, neither leaving it open nor closing it twice.
  EXPECT_EQ(player->closes, 1);
  EXPECT_TRUE(analytics->eventNames().contains("live_session_screen_time"));
}

// A player is still created for an id of the wrong form, but nothing is loaded into it. Share and
// menu would build links from the id, so they are absent as well.
TEST_F(LiveSessionsScreensTest, AVideoIdThatIsNotOneGetsNoPlayerAndNoLinks) {
  for (const QString& id : {QString("x');alert(1);//"), QString("a b"), QString()}) {
    open(new YouTubePlayerScreen(id, new QLabel("content"), true, "s1"));
    EXPECT_TRUE(players.back()->loads.isEmpty()) << id.toStdString();
    EXPECT_EQ(find("live_session_share"), nullptr);
    EXPECT_EQ(find("youtube_player_menu"), nullptr);
    fixture->navigator->pop(std::nullopt);
    ScreenFixture::settle();
  }
}

// The id ends up inside a script in the page, so two things must be escaped: a quote, which would
// end the string, and the slash in a closing script tag, which would end the script element for
// the HTML parser even within a string.
TEST(WebEngineYoutubePlayerController, PutsTheIdIntoThePageOnlyAsAJsonString) {
  const QString page = WebEngineYoutubePlayerController::playerPage("abc\"</script><script>x()//");
  EXPECT_TRUE(page.contains(R"(var videoId = "abc\"<\/script><script>x()//";)")) << page.toStdString();
  EXPECT_FALSE(page.contains("</script><script>x()"));
  using State = YoutubePlayerController::State;
  // The page reports its player state through its title. A number without a known state, or a
  // title in another form, gives no state instead of a wrong one.
  EXPECT_EQ(WebEngineYoutubePlayerController::stateFromTitle("state:0"), State::ended);
  EXPECT_EQ(WebEngineYoutubePlayerController::stateFromTitle("state:1"), State::playing);
  EXPECT_EQ(WebEngineYoutubePlayerController::stateFromTitle("state:-1"), State::unstarted);
  EXPECT_EQ(WebEngineYoutubePlayerController::stateFromTitle("state:9"), std::nullopt);
  EXPECT_EQ(WebEngineYoutubePlayerController::stateFromTitle("YouTube"), std::nullopt);
}

// Chromium runs without its sandbox and GPU here (root, offscreen); both must be set before the
// application starts.
const bool kPlayerEngineSetUp = [] {
  // The lambda runs when this namespace constant is initialised, ahead of main(), which puts it
  // before any application object created there.
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  return true;
}();

// Uses the real engine plug-in instead of the fake: first checks that a proper view came back,
// then loads a video page and closes it.
TEST(WebEngineYoutubePlayerController, PlaysInAPageOfTheWebEnginePlugin) {
  ASSERT_TRUE(kPlayerEngineSetUp);
  // Loaded from the build tree's plug-in folder, as the app finds it.
  WebEngineYoutubePlayerController player;
  QWidget* view = player.view();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->objectName(), "youtube_player_view");
  EXPECT_EQ(view->findChild<QLabel*>("youtube_player_unavailable"), nullptr);
  view->resize(320, 180);
  view->show();
  // The view is known here only as a QWidget, so the signal is looked up by name at run time. The
  // spy is invalid if the widget has no such signal, which the next check turns into a readable
  // failure.
  QSignalSpy loaded(view, SIGNAL(loadFinished(bool)));
  ASSERT_TRUE(loaded.isValid()) << "not the engine's view: " << view->metaObject()->className();
  player.load("dQw4w9WgXcQ");
  ASSERT_TRUE(loaded.wait(30000));
  EXPECT_TRUE(loaded.takeFirst().at(0).toBool());
  // Closing brings a second loadFinished, which is waited for. The first was taken out of the spy
  // above, and each wait allows up to 30 seconds for the engine.
  player.close();
  ASSERT_TRUE(loaded.wait(30000));
}

// The loader is given one empty folder, so there is no plug-in to find. A label stands in for the
// view and names the folder searched; it is plain text because a path may contain characters that
// look like markup.
TEST(WebEngineYoutubePlayerController, WithoutThePluginThePlayersPlaceSaysWhy) {
  QTemporaryDir empty;
  WebEngineYoutubePlayerController player{WebEngineLoader({empty.path()})};
  auto* message = qobject_cast<QLabel*>(player.view());
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->objectName(), "youtube_player_unavailable");
  EXPECT_TRUE(message->text().contains(empty.path())) << message->text().toStdString();
  EXPECT_EQ(message->textFormat(), Qt::PlainText);
  // Nothing to play, nothing to crash on.
  player.load("dQw4w9WgXcQ");
  player.close();
}

}  // namespace

// Puts markup into the texts that come from the back end and follows them through the list, the
// detail page and the expert's page. A label that interpreted it would show bold text or a picture
// instead of the characters sent.
TEST_F(LiveSessionsScreensTest, TheBackEndsTextsShowAsWrittenNeverAsMarkup) {
  const QString markup = QStringLiteral("<b>x</b>");
  const auto hostile = [&](const QString& id, const QDateTime& date, LiveSessionStatus status) {
    LiveSession session = liveSessionAt(id, date, "en", std::nullopt, status);
    // Fills the session's seven text fields, so a label that shows any of them carries the marker
    // that the check searches for.
    for (QString* text : {&session.sessionPrefix, &session.sessionTitle, &session.sessionDescription,
                          &session.expertName, &session.expertSurname, &session.expertJobTitle,
                          &session.expertBio}) {
      *text = markup + " <img src=\"file:///etc/hostname\">";
    }
    return session;
  };
  serve({hostile("next", kScreensNow.addSecs(3 * 3600), LiveSessionStatus::upcoming),
         hostile("old", kScreensNow.addDays(-3), LiveSessionStatus::finished)});
  open(new LiveSessionsListScreen);
  ASSERT_TRUE(QTest::qWaitFor([this] { return find("live_session_row_next") != nullptr; }));
  const auto check = [&](const char* where) {
    const OutsideTextLabels labels = outsideTextLabels(&fixture->window, markup);
    // Without a minimum, the check below would also pass on a page where no label shows the marked
    // texts.
    EXPECT_GE(labels.showing, 3) << where;
    EXPECT_EQ(labels.readingMarkup, QStringList()) << where;
  };
  check("list");
  fixture->click(find("live_session_row_next"));
  ASSERT_NE(qobject_cast<SessionDetailScreen*>(fixture->topPage()), nullptr);
  check("detail before the start");
  // The name label has no tap handling of its own; the ink well around the expert's row opens the
  // page.
  fixture->click(find("session_expert_name"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return find("expert_detail_bio") != nullptr; }));
  check("expert");
}
