/*
 * Runs the buddy use cases against a fake backend and checks both the requests sent and the state
 * of the stores afterwards. The tests sign accounts in and out within one app, so they also cover
 * what one account may leave behind for the next. Inviting waits for its own fetch and can be
 * checked at once; accepting and removing start a fetch that is not awaited, so those tests poll
 * for the result. Failures are provoked by telling the backend how to treat its next request.
 */
#include <gtest/gtest.h>

#include "common/infrastructure/http/api_exceptions.h"
#include "common/infrastructure/http/offline_exception.h"
#include "quitter/usecase/buddies/api/buddies_fetch_invitations_use_case.h"
#include "quitter/usecase/buddies/buddies_test_support.h"
#include "quitter/usecase/buddies/data/buddies_confirm_request_use_case.h"
#include "quitter/usecase/buddies/data/buddies_delete_request_use_case.h"
#include "quitter/usecase/buddies/data/buddies_send_invitation_use_case.h"
#include "quitter/usecase/community/api/user_not_logged_in_exception.h"
#include "testing/qt_printers.h"

namespace {

using Status = BuddiesInvitationStatus;

class BuddiesUseCasesTest : public BuddiesTest {
 protected:
  // Blocks until the fetch ends and lets its exception through, which the failure test relies on.
  void fetch() { waitForTask(getIt<BuddiesFetchInvitationsUseCase>()->launch()); }
  // Keeps the store's order, so a comparison checks both the statuses and their sequence.
  QList<Status> statuses() const {
    QList<Status> all;
    for (const BuddiesInvitation& invitation : invitations->invitations()) all << invitation.status;
    return all;
  }
};

TEST_F(BuddiesUseCasesTest, TwoAccountsBecomeBuddiesAndBothSeeIt) {
  const qint64 ash = addAccount("Ash");
  const qint64 moss = addAccount("Moss");
  community.details.insert("moss", {"Leiden", "hi", true, {{"cigarretesDay", 10}}});

  signInAs(ash);
  waitForTask(getIt<BuddiesSendInvitationUseCase>()->launch("Moss"));
  // The invite waits for its fetch: the button's next form is there at once.
  EXPECT_TRUE(invitations->isAwaitingPeerAnswer("Moss"));
  // No profile was opened: the fetch puts the peer of each invitation into the profile cache.
  EXPECT_EQ(profiles->load("moss")->location, QString("Leiden"));
  EXPECT_TRUE(profiles->load("moss")->pro);
  signOut();

  signInAs(moss);
  fetch();
  EXPECT_TRUE(invitations->isAwaitingMyAnswer("Ash"));
  // Moss has seen no request yet, so the last seen id is 0 and the one pending request counts.
  EXPECT_EQ(counter->unseenInvitations(), "1");
  waitForTask(getIt<BuddiesConfirmRequestUseCase>()->launch("Ash"));
  // The fetch after accepting is not awaited, so the new status is polled for, up to 5 seconds.
  // ASSERT ends the test here, before the later checks read a list that may not be ready.
  ASSERT_TRUE(QTest::qWaitFor([&] { return invitations->isABuddy("Ash"); }, 5000));
  // The value(0) call gives a default request when none was sent, so the checks below fail instead
  // of reading past the end.
  const FakeBackend::Request accept = backend.requestsTo("buddies/invitation/accept").value(0);
  EXPECT_EQ(accept.formValue("senderNick"), QString("Ash"));
  EXPECT_EQ(accept.formValue("id"), QString::number(invitations->invitations()[0].id));
  signOut();

  signInAs(ash);
  fetch();
  EXPECT_TRUE(invitations->isABuddy("Moss"));
}

TEST_F(BuddiesUseCasesTest, AfterSignOutTheNextAccountStartsWithNothing) {
  const qint64 ash = addAccount("Ash");
  const qint64 moss = addAccount("Moss");
  const qint64 fern = addAccount("Fern");
  // Sender first, receiver second: Ash gets a request to answer.
  profilesBackend.addInvitation(moss, ash);
  signInAs(ash);
  fetch();
  // With 0 as the last seen id, each pending request counts as unseen, which gives the sign-out
  // something to clear.
  waitForTask(counter->saveLastSeenBuddyInvitationId(0));
  EXPECT_EQ(counter->unseenInvitations(), "1");
  signOut();
  EXPECT_TRUE(invitations->invitations().isEmpty());
  EXPECT_EQ(counter->unseenInvitations(), "0");
  // An empty optional does not equal 0, so the key has to be present and hold 0.
  EXPECT_EQ(preferences->getInt(PreferenceUnseenBuddiesInvitationsCounterDatabase::kLastSeenKey), 0);
  signInAs(fern);
  fetch();
  EXPECT_TRUE(invitations->invitations().isEmpty());
  EXPECT_EQ(counter->unseenInvitations(), "0");
}

TEST_F(BuddiesUseCasesTest, AFetchForAnAccountThatLeftMeanwhileIsDropped) {
  const qint64 ash = addAccount("Ash");
  const qint64 moss = addAccount("Moss");
  const qint64 fern = addAccount("Fern");
  profilesBackend.addInvitation(moss, ash);
  signInAs(ash);
  // Keeps the next invitations request open, so the account can change between the question and
  // its answer.
  backend.holdNext("buddies/invitations");
  bool done = false;
  // Named, and not called in place: the closure holds the references to locals and has to outlive
  // the suspended coroutine.
  auto running = [&]() -> QCoro::Task<> {
    co_await getIt<BuddiesFetchInvitationsUseCase>()->launch();
    done = true;
  };
  auto task = running();
  // Ash's request has to reach the backend before the sign-out; otherwise the fetch would not
  // belong to the account that leaves.
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend.heldCount() == 1; }, 5000));
  signOut();
  signInAs(fern);
  backend.releaseHeld();
  // A dropped answer still ends the task normally. Waiting for the flag makes sure the late answer
  // was handled before the store is checked for being empty.
  ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
  EXPECT_TRUE(invitations->invitations().isEmpty());
}

TEST_F(BuddiesUseCasesTest, SignedOutNothingIsSent) {
  // Signed out, a fetch returns quietly, whereas the three actions below throw.
  fetch();
  EXPECT_THROW(waitForTask(getIt<BuddiesSendInvitationUseCase>()->launch("Moss")),
               UserNotLoggedInException);
  EXPECT_THROW(waitForTask(getIt<BuddiesConfirmRequestUseCase>()->launch("Moss")),
               UserNotLoggedInException);
  EXPECT_THROW(waitForTask(getIt<BuddiesDeleteRequestUseCase>()->launch(3, "Moss")),
               UserNotLoggedInException);
  EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(BuddiesUseCasesTest, AcceptingWithoutAStoredInvitationSendsNothing) {
  signInAs(addAccount("Ash"));
  // Accepting needs the id of the stored invitation. Nothing was fetched here, so there is none
  // and the call ends before the request.
  EXPECT_THROW(waitForTask(getIt<BuddiesConfirmRequestUseCase>()->launch("Moss")),
               std::invalid_argument);
  EXPECT_TRUE(backend.requestsTo("buddies/invitation/accept").isEmpty());
}

TEST_F(BuddiesUseCasesTest, AFailedActionFetchesNothing) {
  const qint64 ash = addAccount("Ash");
  signInAs(ash);
  backend.dropNext("buddies/invitation/reject");
  EXPECT_THROW(waitForTask(getIt<BuddiesDeleteRequestUseCase>()->launch(3, "Moss")),
               OfflineException);
  // Two kinds of failure: the reject above is dropped and surfaces as offline, this invite is
  // answered with an error code.
  backend.answerNextResultCode("buddies/invite", -5);
  EXPECT_THROW(waitForTask(getIt<BuddiesSendInvitationUseCase>()->launch("Moss")), ApiException);
  // Gives a fetch that nobody awaits the chance to show up before the requests are counted.
  settle();
  EXPECT_TRUE(backend.requestsTo("buddies/invitations").isEmpty());
}

TEST_F(BuddiesUseCasesTest, AFailedFetchLeavesTheStoresAsTheyWere) {
  const qint64 ash = addAccount("Ash");
  const qint64 moss = addAccount("Moss");
  profilesBackend.addInvitation(moss, ash, FakeProfiles::Invitation::State::accepted);
  signInAs(ash);
  fetch();
  ASSERT_TRUE(invitations->isABuddy("Moss"));
  // The answer is well-formed JSON with status 200, but "Gone" is not a known status, so the
  // failure comes from reading the record and not from the connection.
  backend.answerNext("buddies/invitations",
                     {200, R"([{"id": 1, "otherNick": "Moss", "otherIsPro": false, "status": "Gone"}])", {}});
  EXPECT_THROW(fetch(), UnknownApiException);
  backend.dropNext("buddies/invitations");
  EXPECT_THROW(fetch(), OfflineException);
  EXPECT_TRUE(invitations->isABuddy("Moss"));
  // Only the first, successful fetch handed over a batch of profiles; neither failed one got that
  // far.
  EXPECT_EQ(profiles->invitationBatches.size(), 1);
}

TEST_F(BuddiesUseCasesTest, RejectingWithdrawingAndRemovingAllSendTheReject) {
  const qint64 ash = addAccount("Ash");
  const qint64 moss = addAccount("Moss");
  const qint64 fern = addAccount("Fern");
  const qint64 wren = addAccount("Wren");
  // One invitation for each case: a request Ash received, one Ash sent, and an existing buddy.
  profilesBackend.addInvitation(moss, ash);
  profilesBackend.addInvitation(ash, fern);
  profilesBackend.addInvitation(ash, wren, FakeProfiles::Invitation::State::accepted);
  signInAs(ash);
  fetch();
  EXPECT_EQ(statuses(), (QList<Status>{Status::awaitingYourAnswer, Status::awaitingPeerAnswer,
                                       Status::accepted}));
  // A copy, because each removal starts a fetch that can replace the store's list while this loop
  // is still running.
  const QList<BuddiesInvitation> shown = invitations->invitations();
  for (const BuddiesInvitation& invitation : shown) {
    waitForTask(getIt<BuddiesDeleteRequestUseCase>()->launch(invitation.id, invitation.otherNick));
  }
  // Three entries shrink to one: after the rejects only a request rejected by Ash is still listed.
  ASSERT_TRUE(QTest::qWaitFor([&] { return statuses() == QList<Status>{Status::rejectedByYou}; }, 5000));
  EXPECT_EQ(backend.requestsTo("buddies/invitation/reject").size(), 3);
  // The loop follows the list order, so index 2 is the third entry, Wren, the accepted buddy.
  EXPECT_EQ(backend.requestsTo("buddies/invitation/reject")[2].formValue("targetNick"), QString("Wren"));
}

}  // namespace
