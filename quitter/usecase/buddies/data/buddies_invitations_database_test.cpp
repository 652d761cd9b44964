/*
 * Runs the invitations store and the unseen counter together over a preference file in a temporary
 * directory. The tests change the list or the last seen id and then read the count, with no
 * explicit recount, so they also check that the counter follows both. They cover sorting and
 * lookup, the badge's text, the order of recount and notification, the stored last seen id, and
 * the correction of the list from a loaded profile.
 */
#include "quitter/usecase/buddies/data/buddies_invitations_database.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "platform/preference_store.h"
#include "quitter/usecase/buddies/data/preference_unseen_buddies_invitations_counter_database.h"
#include "testing/qt_printers.h"
#include "testing/wait_for_task.h"

namespace {

using Status = BuddiesInvitationStatus;

BuddiesInvitation invitation(qint64 id, const QString& nick, Status status) {
  return BuddiesInvitation{id, nick, std::nullopt, status};
}

// Makes one unanswered request per id, in the order given: {41, 12} gives peer41, then peer12.
QList<BuddiesInvitation> pending(std::initializer_list<qint64> ids) {
  QList<BuddiesInvitation> list;
  for (qint64 id : ids) list << invitation(id, "peer" + QString::number(id), Status::awaitingYourAnswer);
  return list;
}

// The order of the members matters. The counter is built from the two stores, so it comes after
// them, and destruction runs in reverse: the counter goes first and the directory with the
// preference file last.
class BuddiesStoresTest : public ::testing::Test {
 protected:
  // Awaits one last write while the store and its directory still exist; no test reads the key.
  void TearDown() override { waitForTask(preferences->setBool("drained", true)); }

  QTemporaryDir dir;
  std::shared_ptr<PreferenceStore> preferences =
      std::make_shared<PreferenceStore>(dir.filePath("p.sqlite"));
  std::shared_ptr<BuddiesInvitationsDatabase> invitations =
      std::make_shared<BuddiesInvitationsDatabase>();
  PreferenceUnseenBuddiesInvitationsCounterDatabase counter{preferences, invitations};
};

TEST_F(BuddiesStoresTest, ListsAreSortedByIdHighestFirstAndQueriesMatchTheExactNick) {
  invitations->update({invitation(3, "Moss", Status::accepted),
                       invitation(9, "Lynx", Status::awaitingYourAnswer),
                       invitation(8, "Otter", Status::accepted),
                       invitation(2, "Fern", Status::awaitingYourAnswer),
                       invitation(5, "Wren", Status::awaitingPeerAnswer)});
  QList<qint64> accepted;
  for (const auto& i : invitations->getAcceptedInvitations()) accepted << i.id;
  EXPECT_EQ(accepted, (QList<qint64>{8, 3}));
  QList<qint64> requests;
  for (const auto& i : invitations->getRequestsAwaitingMyAnswer()) requests << i.id;
  EXPECT_EQ(requests, (QList<qint64>{9, 2}));
  EXPECT_TRUE(invitations->isABuddy("Moss"));
  // The same nick in lower case is a different peer.
  EXPECT_FALSE(invitations->isABuddy("moss"));
  EXPECT_TRUE(invitations->isAwaitingPeerAnswer("Wren"));
  EXPECT_TRUE(invitations->isAwaitingMyAnswer("Lynx"));
  EXPECT_FALSE(invitations->isAwaitingMyAnswer("Moss"));
  EXPECT_EQ(invitations->getInvitationForUser("Otter")->id, 8);
  EXPECT_FALSE(invitations->getInvitationForUser("Nobody"));
}

// An id has to be greater than the last seen one to count. With 40 seen, only 41 of {41, 12} is
// new; with 9 seen, neither 7 nor 9 is, since the seen id itself does not count.
TEST_F(BuddiesStoresTest, TheBadgeCountsRequestsAboveTheLastSeenId) {
  const struct {
    QList<BuddiesInvitation> requests;
    qint64 lastSeen;
    QString badge;
  } cases[] = {
      {{}, 0, "0"},
      {pending({41, 12}), 40, "1"},
      {pending({7, 9}), 9, "0"},
  };
  for (const auto& c : cases) {
    waitForTask(counter.saveLastSeenBuddyInvitationId(c.lastSeen));
    invitations->update(c.requests);
    EXPECT_EQ(counter.unseenInvitations(), c.badge) << c.lastSeen;
  }
  QList<BuddiesInvitation> many;
  // Ids 1 to 120 are all above the last seen 0, so the count is 120 and the badge is capped. The
  // first 99 of them give exactly 99, the highest count still shown as a number.
  for (qint64 id = 1; id <= 120; ++id) many << pending({id});
  waitForTask(counter.saveLastSeenBuddyInvitationId(0));
  invitations->update(many);
  EXPECT_EQ(counter.unseenInvitations(), "99+");
  invitations->update(many.mid(0, 99));
  EXPECT_EQ(counter.unseenInvitations(), "99");
  // Accepted invitations never count.
  invitations->update({invitation(50, "Moss", Status::accepted)});
  EXPECT_EQ(counter.unseenInvitations(), "0");
}

TEST_F(BuddiesStoresTest, TheCounterRecountsBeforeTheStoreNotifies) {
  QString badgeSeenByListener;
  // The listener runs inside update(), so it captures the badge at the very moment of the signal.
  // Were `changed` emitted before the recount, it would capture the old number instead of "2".
  QObject::connect(invitations.get(), &BuddiesInvitationsDatabase::changed,
                   [&] { badgeSeenByListener = counter.unseenInvitations(); });
  invitations->update(pending({3, 4}));
  EXPECT_EQ(badgeSeenByListener, "2");
}

TEST_F(BuddiesStoresTest, TheLastSeenIdIsStoredReadBackAndOverwrittenByALowerOne) {
  invitations->update(pending({41, 12}));
  waitForTask(counter.saveLastSeenBuddyInvitationId(40));
  // A second store on the same file plays the part of a restarted app. Its counter has to load the
  // 40 before the count is right: of 41 and 12, only 41 lies above it.
  PreferenceUnseenBuddiesInvitationsCounterDatabase reopened(
      std::make_shared<PreferenceStore>(dir.filePath("p.sqlite")), invitations);
  EXPECT_EQ(waitForTask(reopened.load()), 40);
  EXPECT_EQ(reopened.unseenCount(), 1);
  // The last seen id may go down as well as up: with 11 saved, both 41 and 12 are unseen again.
  waitForTask(counter.saveLastSeenBuddyInvitationId(11));
  EXPECT_EQ(counter.unseenCount(), 2);
  EXPECT_EQ(preferences->getInt(PreferenceUnseenBuddiesInvitationsCounterDatabase::kLastSeenKey), 11);
  waitForTask(counter.reset());
  EXPECT_EQ(preferences->getInt(PreferenceUnseenBuddiesInvitationsCounterDatabase::kLastSeenKey), 0);
}

// The picture is fixed, so an entry rewritten from this profile can be told from the stored ones,
// which have none.
PublicUserProfile loadedProfile(const QString& nick, std::optional<qint64> id,
                                std::optional<Status> status) {
  PublicUserProfile profile;
  profile.nick = nick;
  profile.avatar = "new.jpg";
  profile.invitationId = id;
  profile.invitationStatus = status;
  return profile;
}

TEST_F(BuddiesStoresTest, ALoadedProfileReconcilesOnlyAListedPeer) {
  invitations->update({invitation(4, "Moss", Status::awaitingPeerAnswer),
                       invitation(6, "Lynx", Status::awaitingYourAnswer),
                       invitation(2, "Fern", Status::accepted)});
  QSignalSpy changed(invitations.get(), &BuddiesInvitationsDatabase::changed);

  // Neither call may signal: Otter is not listed and is not added, and Fern's id and status
  // already match, although the picture differs.
  invitations->updateFromProfile(loadedProfile("Otter", 9, Status::accepted));
  invitations->updateFromProfile(loadedProfile("Fern", 2, Status::accepted));
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(invitations->invitations().size(), 3);

  // The peer answered meanwhile: replaced in place, with the profile's picture.
  invitations->updateFromProfile(loadedProfile("Moss", 4, Status::accepted));
  EXPECT_EQ(changed.count(), 1);
  // Index 0 shows that the entry kept its place in the list.
  EXPECT_EQ(invitations->invitations()[0],
            (BuddiesInvitation{4, "Moss", QString("new.jpg"), Status::accepted}));

  // Lynx withdrew the request: gone, and the badge recounted.
  EXPECT_EQ(counter.unseenCount(), 1);
  invitations->updateFromProfile(loadedProfile("Lynx", std::nullopt, std::nullopt));
  EXPECT_EQ(changed.count(), 2);
  EXPECT_FALSE(invitations->getInvitationForUser("Lynx"));
  EXPECT_EQ(counter.unseenCount(), 0);
  // An id without a status is treated as no invitation, so even the accepted Fern is removed.
  invitations->updateFromProfile(loadedProfile("Fern", 2, std::nullopt));
  EXPECT_FALSE(invitations->getInvitationForUser("Fern"));
}

}  // namespace
