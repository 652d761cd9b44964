/*
 * Drives the device management screen in a test window against a fake backend, from listing the
 * sessions to signing them out. A test seeds the account with a second session, opens the screen
 * and waits for the expected number of device cards before it touches any of them. What happened
 * is then read from widgets found by object name, from the requests the backend recorded and from
 * the counters raised by the fixture's own sign-out callback. Loading and signing out are
 * asynchronous, so after an action that changes the list the tests wait again instead of checking
 * at once.
 */
#include "quitter/usecase/settings/devices/manage_devices_screen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QTest>

#include "common/infrastructure/sessions/api/load_active_sessions_api_call.h"
#include "common/infrastructure/sessions/api/logout_all_sessions_except_current_one_api_call.h"
#include "common/infrastructure/sessions/api/logout_session_by_id_api_call.h"
#include "common/infrastructure/sessions/usecase/load_active_sessions_use_case.h"
#include "common/infrastructure/sessions/usecase/logout_all_sessions_except_current_one_use_case.h"
#include "common/infrastructure/sessions/usecase/logout_session_by_id_use_case.h"
#include "common/widget/layout/pull_to_refresh.h"
#include "quitter/usecase/credentials/api/account_sign_out.h"
#include "quitter/usecase/settings/settings_test_support.h"
#include "testing/common/screen_fixture.h"

namespace {

using namespace std::chrono_literals;

class ManageDevicesScreenTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    // Signing this device out forgets the account here, as the account feature does.
    ServiceRegistry::instance().registerSingleton<AccountSignOut>(
        std::make_shared<AccountSignOut>([](QWidget*) -> QCoro::Task<> { co_return; },
                                         [this]() -> QCoro::Task<> {
                                           // Raised before the credentials are removed, while
                                           // signOutsDone follows after the wait, so a test can
                                           // tell a sign-out that has begun from one that has
                                           // finished.
                                           ++signOuts;
                                           co_await credentials->removeCredentials();
                                           ++signOutsDone;
                                         }));
  }

  // This device's session and one more, created `age` ago on another device.
  void signInWithOtherDevice(std::chrono::hours age) {
    // Signing in comes first because the tests take the first stored session as this device's and
    // the last as the other one.
    signInAccount();
    FakeBackend::Session other = backend.addSession("Pixel 8", "a");
    // `other` is a copy, so the changes below go through a reference to the stored session;
    // changing the copy would not reach the backend.
    FakeBackend::Session& stored = backend.sessions().last();
    // Sharing the first session's user puts both sessions under one account.
    stored.userId = backend.sessions().first().userId;
    // Counted back from the fixture's clock in milliseconds: an age of 11h gives a creation date
    // 39,600,000 ms before now.
    stored.creationDate = clock->now().toMSecsSinceEpoch() - std::chrono::milliseconds(age).count();
    stored.locationCity = "Madrid";
    stored.locationRegion = "Madrid";
    stored.locationCountry = "Spain";
    otherJwtId = other.jwtId;
  }

  // Builds the screen with three use cases over one shared client and pushes it as a route.
  // Settling is not the wait for the list: the tests still call waitForCards before they use a
  // card.
  ManageDevicesScreen* open(ScreenFixture& f) {
    auto client = getIt<VelmoraApiClient>();
    auto* screen = new ManageDevicesScreen(
        std::make_shared<LoadActiveSessionsUseCase>(
            std::make_shared<LoadActiveSessionsApiCall>(client)),
        std::make_shared<LogoutSessionByIdUseCase>(
            std::make_shared<LogoutSessionByIdApiCall>(client)),
        std::make_shared<LogoutAllSessionsExceptCurrentOneUseCase>(
            std::make_shared<LogoutAllSessionsExceptCurrentOneApiCall>(client)));
    f.navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
    ScreenFixture::settle();
    return screen;
  }

  // The device cards of the screen (under a dialog too).
  static QStringList cards(ScreenFixture& f) {
    QStringList names;
    for (QWidget* widget : f.window.findChildren<QWidget*>()) {
      // The prefix includes `jwt` so that parts inside a card, such as device_card_logout, are not
      // counted as cards. It relies on session ids that start with `jwt`.
      if (widget->objectName().startsWith("device_card_jwt")) names << widget->objectName();
    }
    // Sorting makes the result independent of the order in which the widget tree is searched.
    names.sort();
    return names;
  }

  // Runs the event loop for up to 5 seconds and returns false if the count is not reached. It
  // compares for equality, so it also waits for cards to disappear, as from 2 to 1 after a
  // sign-out.
  bool waitForCards(ScreenFixture& f, int count) {
    return QTest::qWaitFor([&] { return cards(f).size() == count; }, 5000);
  }

  QWidget* card(ScreenFixture& f, const QString& jwtId) {
    return f.find<QWidget>("device_card_" + jwtId);
  }

  int signOuts = 0;
  int signOutsDone = 0;
  // Filled by signInWithOtherDevice and empty until then.
  QString otherJwtId;
};

// Eleven hours lies on the new side of the age limit and the thirteen hours of the next test on
// the other, so together they enclose it. This device's session is given no location, hence the
// unknown text.
TEST_F(ManageDevicesScreenTest, MarksThisDeviceAndANewOneAndShowsTheLastUseOfOthersOnly) {
  signInWithOtherDevice(11h);
  ScreenFixture f;
  open(f);
  ASSERT_TRUE(waitForCards(f, 2));
  QWidget* here = card(f, backend.sessions().first().jwtId);
  QWidget* other = card(f, otherJwtId);
  EXPECT_NE(here->findChild<QWidget*>("device_card_current_badge"), nullptr);
  EXPECT_EQ(here->findChild<QWidget*>("device_card_last_access"), nullptr);
  EXPECT_EQ(here->findChild<QLabel*>("device_card_location")->text(),
            f.texts->manage_devices_unknown_location());
  EXPECT_NE(other->findChild<QWidget*>("device_card_new_badge"), nullptr);
  EXPECT_NE(other->findChild<QWidget*>("device_card_last_access"), nullptr);
  // The region is Madrid as well, and the label must still name it once.
  EXPECT_EQ(other->findChild<QLabel*>("device_card_location")->text(), "Madrid, Spain");
}

TEST_F(ManageDevicesScreenTest, ASessionOfThirteenHoursIsNotNew) {
  signInWithOtherDevice(13h);
  ScreenFixture f;
  open(f);
  ASSERT_TRUE(waitForCards(f, 2));
  EXPECT_EQ(card(f, otherJwtId)->findChild<QWidget*>("device_card_new_badge"), nullptr);
}

TEST_F(ManageDevicesScreenTest, SigningAnotherDeviceOutSaysSoAndReloads) {
  signInWithOtherDevice(13h);
  ScreenFixture f;
  open(f);
  ASSERT_TRUE(waitForCards(f, 2));
  f.click(card(f, otherJwtId)->findChild<QWidget*>("device_card_logout"));
  // The card's button only asks; the session is ended after this confirmation.
  f.click(f.find<QWidget>("two_options_dialog_confirm"));
  ASSERT_TRUE(waitForCards(f, 1));
  EXPECT_EQ(f.find<QLabel>("snack_bar_text")->text(),
            f.texts->manage_devices_session_closed_snackbar("Pixel 8"));
  EXPECT_EQ(backend.requestsTo("session/logOutById").first().formValue("jwtId"), otherJwtId);
  // Ending another session must not run this device's own sign-out.
  EXPECT_EQ(signOuts, 0);
}

TEST_F(ManageDevicesScreenTest, AfterSigningOutAllOthersItAsksAboutThisDeviceAndNoKeepsIt) {
  signInWithOtherDevice(13h);
  ScreenFixture f;
  open(f);
  ASSERT_TRUE(waitForCards(f, 2));
  // The explanation's link.
  auto* explanation = f.find<QLabel>("manage_devices_explanation");
  ASSERT_NE(explanation, nullptr);
  // Emitting the signal directly spares the test from finding where the link lies within the
  // label's text.
  emit explanation->linkActivated("0");
  ScreenFixture::settle();
  ASSERT_NE(f.find<QWidget>("two_options_dialog_confirm"), nullptr);
  f.click(f.find<QWidget>("two_options_dialog_confirm"));
  ASSERT_TRUE(waitForCards(f, 1));
  // The question about this device is a second dialog that appears after the first is confirmed,
  // so its cancel button is waited for.
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("two_options_dialog_cancel"); }, 5000));
  EXPECT_EQ(cards(f), QStringList{"device_card_" + backend.sessions().first().jwtId});
  f.click(f.find<QWidget>("two_options_dialog_cancel"));
  EXPECT_EQ(signOuts, 0);
  EXPECT_TRUE(credentials->credentials().has_value());
}

TEST_F(ManageDevicesScreenTest, SigningThisDeviceOutShowsTheSignedOutForm) {
  signInWithOtherDevice(13h);
  ScreenFixture f;
  open(f);
  ASSERT_TRUE(waitForCards(f, 2));
  f.click(card(f, backend.sessions().first().jwtId)->findChild<QWidget*>("device_card_logout"));
  f.click(f.find<QWidget>("two_options_dialog_confirm"));
  // Waits for the end of the sign-out, not its start, because the credentials are removed between
  // the two counters.
  ASSERT_TRUE(QTest::qWaitFor([&] { return signOutsDone == 1; }, 5000));
  EXPECT_NE(f.find<QWidget>("manage_devices_signed_out"), nullptr);
  EXPECT_EQ(signOuts, 1);
  // This device leaves through AccountSignOut, so no request to end a session by its id is
  // expected.
  EXPECT_TRUE(backend.requestsTo("session/logOutById").isEmpty());
}

TEST_F(ManageDevicesScreenTest, PullingDownReloadsTheList) {
  signInWithOtherDevice(13h);
  ScreenFixture f;
  open(f);
  ASSERT_TRUE(waitForCards(f, 2));
  // Added while the screen is already open, so the third card can only come from another load.
  backend.addSession("Web", "w");
  backend.sessions().last().userId = backend.sessions().first().userId;
  auto* list = f.find<QScrollArea>("manage_devices_list");
  ASSERT_NE(list, nullptr);
  QWidget* viewport = list->viewport();
  const QPoint start(viewport->width() / 2, 20);
  QTest::mousePress(viewport, Qt::LeftButton, {}, start);
  // The move carries the held left button in its button state, as a drag does. It goes from y = 20
  // to kTrigger + 40, which is 20 pixels more than the trigger distance.
  QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(0, PullToRefresh::kTrigger + 20)),
                   viewport->mapToGlobal(QPointF(start + QPoint(0, PullToRefresh::kTrigger + 20))),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(viewport, &move);
  QTest::mouseRelease(viewport, Qt::LeftButton, {},
                      start + QPoint(0, PullToRefresh::kTrigger + 20));
  ASSERT_TRUE(waitForCards(f, 3));
  // One request for opening the screen and one for the pull.
  EXPECT_EQ(backend.requestsTo("session/list").size(), 2);
}

}  // namespace
