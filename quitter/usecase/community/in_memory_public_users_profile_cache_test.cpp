/*
 * Checks which writes reach an entry, which fields survive them and when the change signal is
 * sent. Messages and profiles are built by two helpers around one fixed time, so a test can place
 * a write before, at or after the entry's date by adding seconds. A signal spy counts
 * notifications from the start of each test, which makes the expected counts cumulative.
 */
#include "quitter/usecase/community/in_memory_public_users_profile_cache.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "quitter/usecase/credentials/api/private_profile.h"
#include "testing/qt_printers.h"
#include "testing/virtual_clock.h"

namespace {

const QDateTime kCacheT0(QDate(2025, 3, 1), QTime(9, 0), Qt::UTC);

// Sets just the fields that the cache reads from a message.
ApiChatMessage chatLine(const QString& nick, std::optional<QString> avatar, const QDateTime& date,
                        bool pro = false) {
  ApiChatMessage message;
  message.nick = nick;
  message.avatar = std::move(avatar);
  message.date = date;
  message.pro = pro;
  return message;
}

// Fills the currency and invitation as well, so that a test can see a partial update drop them.
PublicUserProfile loadedProfile(const QString& nick, std::optional<QString> avatar) {
  PublicUserProfile profile;
  profile.nick = nick;
  profile.avatar = std::move(avatar);
  profile.location = "Leiden";
  profile.bio = "bio";
  profile.pro = true;
  profile.updatedAt = kCacheT0;
  profile.cigarettesPerDay = 12;
  profile.currency = QuitterCurrency::fromCurrencyCodeOrNull("EUR");
  profile.invitationId = 4;
  profile.invitationStatus = BuddiesInvitationStatus::accepted;
  return profile;
}

class InMemoryPublicUsersProfileCacheTest : public ::testing::Test {
 protected:
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>(kCacheT0);
  InMemoryPublicUsersProfileCache cache{clock};
  // Declared after the cache because it connects to it on construction.
  QSignalSpy changed{&cache, &PublicUsersProfileCache::changed};
};

TEST_F(InMemoryPublicUsersProfileCacheTest, NicksDifferingInCaseShareOneEntry) {
  cache.update(loadedProfile("Lynx", "a.jpg"));
  ASSERT_TRUE(cache.load("LYNX"));
  // The second write hits the same key, "lynx", and replaces both picture and spelling.
  cache.update(loadedProfile("lYnX", "b.jpg"));
  EXPECT_EQ(cache.load("lynx")->nick, "lYnX") << "the last writer's spelling";
  EXPECT_EQ(cache.load("Lynx")->avatar, QString("b.jpg"));
  EXPECT_EQ(changed.count(), 0) << "single writes do not notify";
}

TEST_F(InMemoryPublicUsersProfileCacheTest, AnUnknownWriterGetsAnEntryOfWhatTheMessageCarries) {
  // With no entry to compare against, the picture, date and pro flag come straight from the
  // message.
  cache.updateAvatarsFromMessages({chatLine("otter", "o.jpg", kCacheT0, true)});
  const std::optional<PublicUserProfile> entry = cache.load("otter");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->avatar, QString("o.jpg"));
  EXPECT_TRUE(entry->pro);
  EXPECT_EQ(entry->updatedAt, kCacheT0);
  EXPECT_FALSE(entry->location) << "still loading: the profile screen waits for the back end";
  EXPECT_FALSE(entry->bio);
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(InMemoryPublicUsersProfileCacheTest, AMessagesAvatarAppliesOnlyWhenNewAndNotOlder) {
  cache.update(loadedProfile("lynx", "a.jpg"));
  // Though 60 seconds newer, the message has the picture already stored, so the update returns
  // early.
  cache.updateAvatarsFromMessages({chatLine("Lynx", "a.jpg", kCacheT0.addSecs(60))});
  EXPECT_EQ(changed.count(), 0) << "the same picture changes nothing";
  // One second older than the entry, so a different picture is still refused.
  cache.updateAvatarsFromMessages({chatLine("lynx", "old.jpg", kCacheT0.addSecs(-1))});
  EXPECT_EQ(cache.load("lynx")->avatar, QString("a.jpg")) << "older than the record";
  EXPECT_EQ(changed.count(), 0);

  // Newer and different, so it applies. The pro flag of false is passed on purpose, against the
  // entry's true.
  cache.updateAvatarsFromMessages({chatLine("lynx", "new.jpg", kCacheT0.addSecs(60), false)});
  const PublicUserProfile entry = *cache.load("lynx");
  EXPECT_EQ(entry.avatar, QString("new.jpg"));
  EXPECT_EQ(entry.location, QString("Leiden"));
  EXPECT_TRUE(entry.pro) << "the message's flag is not taken";
  EXPECT_EQ(entry.cigarettesPerDay, 12);
  // Currency and invitation are not among the fields that a partial update carries over.
  EXPECT_FALSE(entry.currency);
  EXPECT_FALSE(entry.invitationId);
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(InMemoryPublicUsersProfileCacheTest, APageOfMessagesNotifiesOnce) {
  // Two entries are created and one is replaced, since "3" is a second newer than "1"; the three
  // changes still make one signal.
  cache.updateAvatarsFromMessages({chatLine("a", "1", kCacheT0), chatLine("b", "2", kCacheT0),
                                   chatLine("a", "3", kCacheT0.addSecs(1))});
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(cache.load("a")->avatar, QString("3"));
}

TEST_F(InMemoryPublicUsersProfileCacheTest, MentionsOnlyAddWritersNotCachedYet) {
  cache.update(loadedProfile("lynx", "a.jpg"));
  // A newer date and another picture make no difference here, because a cached writer is skipped
  // before either is compared.
  cache.updateAvatarsFromMentions({chatLine("lynx", "other.jpg", kCacheT0.addSecs(60))});
  EXPECT_EQ(cache.load("lynx")->avatar, QString("a.jpg"));
  EXPECT_EQ(changed.count(), 0);
  // The cached writer is skipped while the new one is added, so the batch as a whole notifies
  // once.
  cache.updateAvatarsFromMentions({chatLine("lynx", "x", kCacheT0), chatLine("moss", "m", kCacheT0)});
  EXPECT_EQ(cache.load("moss")->avatar, QString("m"));
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(InMemoryPublicUsersProfileCacheTest, InvitationPeersNotifyWhenOneIsNewOrHasAnotherPicture) {
  cache.update(loadedProfile("lynx", "a.jpg"));
  // The nick differs only in case and the picture is equal, so the record is replaced silently.
  cache.updateProfilesFromBuddyInvitations({loadedProfile("LYNX", "a.jpg")});
  EXPECT_EQ(changed.count(), 0);
  PublicUserProfile peer = loadedProfile("lynx", "a.jpg");
  // Makes this peer differ from the cached record in something other than its picture, which is
  // stored but does not count as a change.
  peer.invitationId.reset();
  cache.updateProfilesFromBuddyInvitations({peer, loadedProfile("moss", std::nullopt)});
  EXPECT_EQ(changed.count(), 1) << "only the second peer was new";
  EXPECT_FALSE(cache.load("lynx")->invitationId) << "the invitation's record replaces the entry";
}

TEST_F(InMemoryPublicUsersProfileCacheTest, LocationAndBioChangeOnlyACachedEntry) {
  // Nothing is cached yet, so this write is dropped.
  cache.updateLocationAndBio("lynx", "Delft", "new", kCacheT0);
  EXPECT_FALSE(cache.load("lynx"));
  cache.update(loadedProfile("lynx", "a.jpg"));
  // Takes the five seconds later date along and keeps the picture, but loses the currency like
  // other partial updates.
  cache.updateLocationAndBio("LYNX", "Delft", "new", kCacheT0.addSecs(5));
  const PublicUserProfile entry = *cache.load("lynx");
  EXPECT_EQ(entry.location, QString("Delft"));
  EXPECT_EQ(entry.bio, QString("new"));
  EXPECT_EQ(entry.avatar, QString("a.jpg"));
  EXPECT_EQ(entry.updatedAt, kCacheT0.addSecs(5));
  EXPECT_FALSE(entry.currency);
  EXPECT_EQ(changed.count(), 0);
}

TEST_F(InMemoryPublicUsersProfileCacheTest, ASignInCachesTheAccountsPublicSide) {
  // An account without a nick is ignored, and the call simply returns.
  cache.updateEverythingFromLogin(PrivateProfile::fromJsonText(R"({"id":1})"));
  cache.updateEverythingFromLogin(PrivateProfile::fromJsonText(
      R"({"id":2,"nick":"Lynx","avatar":"l.jpg","bio":"b","isPro":true,"cigarretesDay":3})"));
  const std::optional<PublicUserProfile> entry = cache.load("lynx");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->avatar, QString("l.jpg"));
  EXPECT_EQ(entry->bio, QString("b"));
  EXPECT_TRUE(entry->pro);
  // The time comes from the clock, not from the reply. Converting it to local time keeps the same
  // instant, so the comparison with the UTC value holds.
  EXPECT_EQ(entry->updatedAt, kCacheT0);
  // The reply does contain a daily count of 3, so this shows that it is left out of the public
  // profile.
  EXPECT_FALSE(entry->cigarettesPerDay) << "no quit data from the private side";
  cache.clear();
  EXPECT_FALSE(cache.load("lynx"));
}

}  // namespace
