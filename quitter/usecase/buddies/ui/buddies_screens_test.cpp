/*
 * Runs the buddies widgets against a fake backend and a clock that the tests move by hand. A test
 * usually adds accounts and invitations, signs in, shows a widget, then changes the database or
 * clicks, and checks the visible form, the requests sent and the analytics events. Answers arrive
 * asynchronously, so tests wait with settle() or qWaitFor before they look, while delays pass only
 * when the clock is advanced.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "common/widget/button/app_button.h"
#include "quitter/usecase/buddies/buddies_test_support.h"
#include "quitter/usecase/buddies/ui/accept_buddy_button.h"
#include "quitter/usecase/buddies/ui/add_buddy_button.h"
#include "quitter/usecase/buddies/ui/buddies_requests_screen.h"
#include "quitter/usecase/buddies/ui/buddies_tab.h"
#include "quitter/usecase/buddies/ui/buddy_card.h"
#include "quitter/usecase/buddies/ui/buddy_base_button.h"
#include "quitter/usecase/buddies/ui/buddy_invitation_button.h"
#include "quitter/usecase/buddies/ui/buddy_row.h"
#include "quitter/usecase/buddies/ui/cancel_buddy_invitation_button.h"
#include "quitter/usecase/buddies/ui/delete_buddy_request_button.h"
#include "quitter/usecase/buddies/ui/logged_in_buddies_tab.h"
#include "quitter/usecase/buddies/ui/remove_buddy_button.h"
#include "testing/common/gallery_shot.h"
#include "testing/common/outside_text_labels.h"
#include "testing/common/screen_fixture.h"
#include "quitter/widgets/avatar_circle.h"
#include "testing/qt_printers.h"

namespace {

using namespace std::chrono_literals;
using Status = BuddiesInvitationStatus;

// Adds helpers for putting widgets on screen and reading what is visible to the shared buddies
// set-up.
class BuddiesScreensTest : public BuddiesTest {
 protected:
  void show(QWidget* widget) {
    f.screen->layout()->addWidget(widget);
    ScreenFixture::settle();
  }
  QWidget* push(QWidget* screen) {
    f.navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
    ScreenFixture::settle();
    return screen;
  }
  // Lets the requests under way be answered and the fades end.
  void answer() {
    // Two settles are needed: the first lets the answers in before time moves, the last lets the
    // widgets react to the new time. The 300 ms step also passes the 200 ms during which the
    // signed-in tab stays blank.
    settle();
    clock->advance(300ms);
    ScreenFixture::settle();
  }
  QString shownText(const QString& name) const {
    // Replaced widgets are hidden first and deleted later, so several labels can share a name for
    // a while. The visible one counts, and a null string means that none is shown.
    for (QLabel* label : f.window.findChildren<QLabel*>(name)) {
      if (label->isVisible()) return label->text();
    }
    return {};
  }
  QWidget* dialogButton(const QString& name) const {
    QWidget* button = f.find<QWidget>(name);
    // A hidden button counts as absent, so the result can serve directly as a qWaitFor condition.
    return button && button->isVisible() ? button : nullptr;
  }

  ScreenFixture f;
};

// Checks the form for each invitation status. No invitation and one the user rejected both give
// the add button, as both fall through to the last branch of BuddyInvitationButton::rebuild().
TEST_F(BuddiesScreensTest, TheButtonTakesTheFormOfTheInvitation) {
  const qint64 ash = addAccount("Ash");
  signInAs(ash);
  const struct {
    std::optional<Status> status;
    const char* form;
  } cases[] = {
      {std::nullopt, "AddBuddyButton"},
      {Status::rejectedByYou, "AddBuddyButton"},
      {Status::accepted, "RemoveBuddyButton"},
      {Status::awaitingPeerAnswer, "CancelBuddyInvitationButton"},
  };
  // One button lives through all the cases, so each new form has to come from the database's
  // change signal and not from construction.
  auto* button = new BuddyInvitationButton("Moss", false);
  show(button);
  for (const auto& c : cases) {
    invitations->update(c.status ? QList<BuddiesInvitation>{{5, "Moss", std::nullopt, *c.status}}
                                 : QList<BuddiesInvitation>{});
    // This has to stop the test on null, since the next line dereferences the form.
    ASSERT_NE(button->current(), nullptr) << c.form;
    EXPECT_STREQ(button->current()->metaObject()->className(), c.form);
  }
  // A request awaiting the user's answer gives a plain container with two buttons, so the test
  // looks for its children instead of a class name.
  invitations->update({{5, "Moss", std::nullopt, Status::awaitingYourAnswer}});
  EXPECT_NE(button->current()->findChild<AcceptBuddyButton*>(), nullptr);
  EXPECT_NE(button->current()->findChild<DeleteBuddyRequestButton*>(), nullptr);
  EXPECT_EQ(button->current()->findChild<AcceptBuddyButton*>()->button()->text(), "Confirm");
  // The second argument changes the accept label: false gave \"Confirm\" above, and true gives
  // \"Accept\".
  auto* onProfile = new BuddyInvitationButton("Moss", true);
  show(onProfile);
  EXPECT_EQ(onProfile->current()->findChild<AcceptBuddyButton*>()->button()->text(), "Accept");
}

// rebuild() returns early both without an account and when the nick is the user's own, which
// leaves current() null. The three checks cover signed out, signed in as Ash, and signed out
// again.
TEST_F(BuddiesScreensTest, NoButtonSignedOutNorForTheOwnNick) {
  // The accepted invitation matters: without the early return, the signed-out button would take
  // the remove form.
  invitations->update({{5, "Ash", std::nullopt, Status::accepted}});
  auto* button = new BuddyInvitationButton("Ash", true);
  show(button);
  EXPECT_EQ(button->current(), nullptr);
  signInAs(addAccount("Ash"));
  EXPECT_EQ(button->current(), nullptr);
  signOut();
  EXPECT_EQ(button->current(), nullptr);
}

// A title without a body is enough for the constructor to throw. The exact message is compared, so
// a change of wording there has to be made here too.
TEST_F(BuddiesScreensTest, AConfirmationWithoutItsTextsIsRefused) {
  BuddyBaseButton::Options options;
  options.showConfirmDialog = true;
  options.confirmDialogTitle = "Remove buddy";
  try {
    BuddyBaseButton button(options);
    // Reached only if nothing was thrown; FAIL records the failure and leaves the test.
    FAIL() << "made";
  } catch (const std::invalid_argument& refused) {
    EXPECT_STREQ(refused.what(),
                 "If showConfirmDialog is true, confirmDialogTitle and confirmDialogBody must be "
                 "provided");
  }
}

// Goes through the confirmation twice, first cancelling and then confirming, to show that only a
// confirmed press reaches the backend.
TEST_F(BuddiesScreensTest, RemovingAsksFirstAndSendsOneRejectWhenConfirmed) {
  const qint64 ash = addAccount("Ash");
  const qint64 moss = addAccount("Moss");
  profilesBackend.addInvitation(ash, moss, FakeProfiles::Invitation::State::accepted);
  signInAs(ash);
  // The accepted invitation has to be in the local database before the button is made, or it would
  // not start in its remove form.
  waitForTask(getIt<BuddiesFetchInvitationsUseCase>()->launch());
  auto* button = new BuddyInvitationButton("Moss", true);
  show(button);
  auto* remove = qobject_cast<RemoveBuddyButton*>(button->current());
  ASSERT_NE(remove, nullptr);

  f.click(remove->button());
  EXPECT_EQ(shownText("dialog_title"), "Remove buddy");
  EXPECT_EQ(shownText("dialog_content"), "Are you sure you want to remove Moss from your buddies?");
  f.click(dialogButton("two_options_dialog_cancel"));
  settle();
  // Cancelling ends BuddyBaseButton::run() before the action starts, so there is neither a request
  // nor an event.
  EXPECT_TRUE(backend.requestsTo("buddies/invitation/reject").isEmpty());
  EXPECT_TRUE(analytics->events.isEmpty());

  f.click(remove->button());
  f.click(dialogButton("two_options_dialog_confirm"));
  // The form turns into the add button once the removal has reached the database, which makes it a
  // sign that the whole round trip is over.
  ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<AddBuddyButton*>(button->current()); }, 5000));
  EXPECT_EQ(backend.requestsTo("buddies/invitation/reject").size(), 1);
  EXPECT_EQ(analytics->eventNames(), QStringList{"remove_buddy_clicked"});
}

// The account has an empty nick, so pressing add opens the nick screen once. The nick stays
// unchosen, and the action then has to end before the invite request and the analytics event.
TEST_F(BuddiesScreensTest, AddingWithoutANickAsksForOneAndAbandoningSendsNothing) {
  const qint64 ash = addAccount("");
  addAccount("Moss");
  signInAs(ash);
  auto* button = new BuddyInvitationButton("Moss", true);
  show(button);
  auto* add = qobject_cast<AddBuddyButton*>(button->current());
  ASSERT_NE(add, nullptr);
  f.click(add->button());
  settle();
  EXPECT_EQ(screens->chooseNickScreens, 1);
  EXPECT_TRUE(backend.requestsTo("buddies/invite").isEmpty());
  EXPECT_TRUE(analytics->events.isEmpty());
  // Not busy means that the action has returned and run() has gone on to restore the label.
  EXPECT_FALSE(add->isBusy());
}

// Follows the retry path: the first invite is dropped, the dialog's button calls press() again,
// and the second invite gets through. Both requests and both click events are counted, so a retry
// is recorded as a full press.
TEST_F(BuddiesScreensTest, AnAddThatFindsNoConnectionOffersARetryThatPressesAgain) {
  const qint64 ash = addAccount("Ash");
  addAccount("Moss");
  signInAs(ash);
  auto* button = new BuddyInvitationButton("Moss", true);
  show(button);
  backend.dropNext("buddies/invite");
  f.click(qobject_cast<AddBuddyButton*>(button->current())->button());
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialogButton("error_dialog_button"); }, 5000));
  EXPECT_EQ(qobject_cast<QAbstractButton*>(dialogButton("error_dialog_button"))->text(), "Try again");
  f.click(dialogButton("error_dialog_button"));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return qobject_cast<CancelBuddyInvitationButton*>(button->current()); }, 5000));
  EXPECT_EQ(backend.requestsTo("buddies/invite").size(), 2);
  EXPECT_EQ(analytics->eventNames(), (QStringList{"add_to_buddies_clicked", "add_to_buddies_clicked"}));
}

// A refusal by the backend ends in the error dialog with \"Close\", unlike a lost connection,
// which offers \"Try again\".
TEST_F(BuddiesScreensTest, ARefusalShowsTheErrorAndKeepsTheButton) {
  const qint64 ash = addAccount("Ash");
  signInAs(ash);
  auto* button = new BuddyInvitationButton("Moss", true);
  show(button);
  backend.answerNextResultCode("buddies/invite", -5);
  auto* add = qobject_cast<AddBuddyButton*>(button->current());
  f.click(add->button());
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialogButton("error_dialog_button"); }, 5000));
  EXPECT_EQ(shownText("dialog_title"), "Whoops!");
  EXPECT_EQ(qobject_cast<QAbstractButton*>(dialogButton("error_dialog_button"))->text(), "Close");
  // The same pointer shows that no rebuild replaced the button, so the user can press it again.
  EXPECT_EQ(button->current(), add);
  EXPECT_FALSE(add->isBusy());
}

// The same BuddiesTab is used before and after the sign-in, so the second form has to come from
// the credentials' change signal.
TEST_F(BuddiesScreensTest, TheTabFollowsTheAccount) {
  auto* tab = new BuddiesTab;
  show(tab);
  EXPECT_STREQ(tab->current()->metaObject()->className(), "LoggedOutBuddiesTab");
  EXPECT_EQ(shownText("buddies_empty_case_body"), "Sign in to see your buddies");
  signInAs(addAccount("Ash"));
  EXPECT_STREQ(tab->current()->metaObject()->className(), "LoggedInBuddiesTab");
}

// Two dropped answers make the tab fetch three times: once when shown, again after 500 ms, and
// again after another 500 ms, when the list arrives.
TEST_F(BuddiesScreensTest, OfflineTheTabRetriesEveryHalfSecondUntilTheListComes) {
  const qint64 ash = addAccount("Ash");
  const qint64 moss = addAccount("Moss");
  profilesBackend.addInvitation(ash, moss, FakeProfiles::Invitation::State::accepted);
  signInAs(ash);
  backend.dropNext("buddies/invitations");
  backend.dropNext("buddies/invitations");
  auto* tab = new LoggedInBuddiesTab;
  show(tab);
  ASSERT_TRUE(QTest::qWaitFor([&] { return tab->isOffline(); }, 5000));
  EXPECT_NE(f.find<QWidget>("community_offline_case"), nullptr);
  EXPECT_EQ(backend.requestsTo("buddies/invitations").size(), 1);
  // At 499 ms the count is still one; the single millisecond added below reaches 500 and sets off
  // the second fetch.
  clock->advance(499ms);
  settle();
  EXPECT_EQ(backend.requestsTo("buddies/invitations").size(), 1);
  clock->advance(1ms);
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend.requestsTo("buddies/invitations").size() == 2; }, 5000));
  // Lets the second failure be handled first, so that the next wait is under way before the clock
  // moves again.
  settle();
  clock->advance(500ms);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !tab->isOffline(); }, 5000));
  ScreenFixture::settle();
  EXPECT_EQ(backend.requestsTo("buddies/invitations").size(), 3);
  auto* row = f.find<BuddyRow>("buddy_row");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->invitation().otherNick, "Moss");
}

// Checks both sides of the limit: blank at 199 ms, ready at 199 + 1 = 200 ms. The settle() before
// the clock moves lets the answer in, so it is the delay that holds the content back.
TEST_F(BuddiesScreensTest, TheTabShowsNothingForItsFirst200Milliseconds) {
  signInAs(addAccount("Ash"));
  auto* tab = new LoggedInBuddiesTab;
  show(tab);
  settle();
  clock->advance(199ms);
  EXPECT_FALSE(tab->isReady());
  EXPECT_EQ(shownText("buddies_empty_case_title"), QString());
  clock->advance(1ms);
  ScreenFixture::settle();
  EXPECT_TRUE(tab->isReady());
  EXPECT_EQ(shownText("buddies_empty_case_title"), "Buddies");
}

// Checks the singular and plural texts as the list grows from one request to two, then that a
// click on the row brings up the requests screen.
TEST_F(BuddiesScreensTest, TheRequestsRowCountsThePendingRequests) {
  const qint64 ash = addAccount("Ash");
  signInAs(ash);
  auto* tab = new LoggedInBuddiesTab;
  show(tab);
  answer();
  invitations->update({{3, "Moss", std::nullopt, Status::awaitingYourAnswer}});
  ScreenFixture::settle();
  EXPECT_EQ(shownText("buddies_requests_count"), "1 request");
  invitations->update({{3, "Moss", std::nullopt, Status::awaitingYourAnswer},
                       {4, "Lynx", std::nullopt, Status::awaitingYourAnswer}});
  clock->advance(200ms);
  ScreenFixture::settle();
  EXPECT_EQ(shownText("buddies_requests_count"), "2 requests");
  f.click(f.find<QWidget>("buddies_requests_row"));
  EXPECT_EQ(f.topPage()->objectName(), "buddies_requests_screen");
}

// Two requests start as unseen, and opening the screen has to bring the counter to zero without an
// answer to either.
TEST_F(BuddiesScreensTest, TheRequestsScreenMarksWhatItShowsAsSeen) {
  const qint64 ash = addAccount("Ash");
  const qint64 moss = addAccount("Moss");
  const qint64 lynx = addAccount("Lynx");
  signInAs(ash);
  const qint64 first = profilesBackend.addInvitation(moss, ash).id;
  const qint64 second = profilesBackend.addInvitation(lynx, ash).id;
  waitForTask(getIt<BuddiesFetchInvitationsUseCase>()->launch());
  EXPECT_EQ(counter->unseenInvitations(), "2");
  push(new BuddiesRequestsScreen);
  answer();
  EXPECT_EQ(counter->unseenInvitations(), "0");
  // The later invitation is expected as the last seen one, because the screen stores the id of the
  // first entry in a list sorted from the highest id down.
  EXPECT_EQ(counter->lastSeenId(), second);
  EXPECT_NE(f.find<QWidget>("buddy_request_" + QString::number(first)), nullptr);
  // Confirming leaves the screen with the other request.
  auto* mossRow = f.find<BuddyRow>("buddy_request_" + QString::number(first));
  f.click(mossRow->findChild<AcceptBuddyButton*>()->button());
  // The row disappears only after the accept request is answered and the list is rebuilt, and the
  // old list is deleted later, so the test waits instead of checking at once.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !f.find<QWidget>("buddy_request_" + QString::number(first)); }, 5000));
  EXPECT_TRUE(invitations->isABuddy("Moss"));
  EXPECT_EQ(analytics->eventNames(), QStringList{"accept_buddy_request_clicked"});
}

// With nothing pending the screen shows its empty case, and the button there pops it, which brings
// the fixture's first page back to the top.
TEST_F(BuddiesScreensTest, WithoutRequestsTheScreenOffersToClose) {
  signInAs(addAccount("Ash"));
  push(new BuddiesRequestsScreen);
  answer();
  EXPECT_EQ(shownText("buddies_empty_case_title"), "No pending requests");
  f.click(f.find<QWidget>("buddies_empty_case_button"));
  EXPECT_EQ(f.topPage(), f.screen);
}

// The invitation carries no picture, so the expected moss.jpg has to come from the profile stored
// here.
TEST_F(BuddiesScreensTest, ARowOpensTheProfileOnATapAndThePictureOnALongPress) {
  profiles->update(PublicUserProfile{"Moss", QString("moss.jpg"), {}, {}, false, clock->now()});
  auto* row = new BuddyRow({5, "Moss", std::nullopt, Status::accepted}, false);
  show(row);
  EXPECT_TRUE(row->avatar()->networkPicture()->toString().contains("file=moss.jpg&size=256&shape=scale"));
  f.click(row);
  EXPECT_EQ(screens->openedProfiles, QStringList{"Moss"});
  // Press and release are sent apart so that the clock can move 500 ms between them. The release
  // that follows must not count as a tap, so the number of opened profiles stays at one.
  QTest::mousePress(row, Qt::LeftButton);
  clock->advance(500ms);
  QTest::mouseRelease(row, Qt::LeftButton);
  EXPECT_EQ(screens->fullscreenAvatars, QStringList{"moss.jpg"});
  EXPECT_EQ(screens->openedProfiles.size(), 1);
}

// Without an invitation the card shows its general line; a request from Moss replaces it with one
// that names Moss, without a new card.
TEST_F(BuddiesScreensTest, TheCardFollowsTheInvitation) {
  signInAs(addAccount("Ash"));
  auto* card = new BuddyCard("Moss");
  show(card);
  EXPECT_EQ(card->text(), "Let's fight tobacco together!");
  invitations->update({{5, "Moss", std::nullopt, Status::awaitingYourAnswer}});
  EXPECT_EQ(card->text(), "Moss wants to be your Buddy");
}

// The nick holds bold, image and link tags, which a label reading rich text would render instead
// of showing as typed.
TEST_F(BuddiesScreensTest, ANickShowsAsWrittenNeverAsMarkup) {
  signInAs(addAccount("Ash"));
  const QString nick = QStringLiteral("<b>x</b><img src=x><a href=\"https://example.com\">y</a>");
  auto* row = new BuddyRow({5, nick, std::nullopt, Status::accepted}, false);
  show(row);
  auto* card = new BuddyCard(nick);
  show(card);
  // The card names the nick only while a request awaits an answer; with its general line there
  // would be nothing to check.
  invitations->update({{5, nick, std::nullopt, Status::awaitingYourAnswer}});
  // The casts give both pointers one type, which the braced list in a range-based for needs.
  for (const QWidget* shown : {static_cast<const QWidget*>(row), static_cast<const QWidget*>(card)}) {
    const OutsideTextLabels labels = outsideTextLabels(shown, QStringLiteral("<b>x</b>"));
    EXPECT_EQ(labels.showing, 1) << shown->objectName().toStdString();
    EXPECT_EQ(labels.readingMarkup, QStringList()) << shown->objectName().toStdString();
  }
}

}  // namespace

namespace {

// Takes the pictures of the requests screen and of the tab, signed in and signed out. The
// signed-in ones come first, since signOut() ends that state for the rest of the test.
TEST_F(BuddiesScreensTest, TheRequestsAndTheTabInTheirLooks) {
  const qint64 ash = addAccount("Ash");
  const qint64 moss = addAccount("Moss");
  const qint64 lynx = addAccount("Tarvel_runs_every_morning_before_work");
  const qint64 wren = addAccount("Wren");
  profilesBackend.addInvitation(moss, ash);
  profilesBackend.addInvitation(lynx, ash);
  profilesBackend.addInvitation(ash, wren, FakeProfiles::Invitation::State::accepted);
  signInAs(ash);
  // English in light and Arabic in dark cover both reading directions and both themes with two
  // runs. Each run has its own ScreenFixture, while the accounts and invitations are shared.
  for (const auto& [language, dark] : {std::pair{"en", false}, std::pair{"ar", true}}) {
    ScreenFixture look(language, dark);
    look.navigator->push(std::make_unique<Route>(new BuddiesRequestsScreen, RouteSettings{}));
    answer();
    checkGalleryShot(look, {"buddy_button", "buddy_row"}, "BuddiesRequestsScreen_signed_in",
                     language, dark);
    // The requests screen has to go first, or it would still cover the tab added to the page
    // below.
    look.navigator->pop(std::nullopt);
    look.screen->layout()->addWidget(new BuddiesTab);
    answer();
    checkGalleryShot(look, {"buddies_requests_row", "buddy_row"}, "BuddiesTab_signed_in", language,
                     dark);
  }
  signOut();
  for (const auto& [language, dark] : {std::pair{"en", false}, std::pair{"ar", true}}) {
    ScreenFixture look(language, dark);
    look.screen->layout()->addWidget(new BuddiesTab);
    answer();
    checkGalleryShot(look, {"buddies_empty_case_button", "buddies_empty_case_title"},
                     "BuddiesTab_signed_out", language, dark);
  }
}

}  // namespace
