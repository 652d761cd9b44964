/*
 * Tests the loading of public profiles against a fake back end, from the request's query to the
 * cache and the invitation listener. The fixture puts one account, Lynx, in the back end and hands
 * the use case the same cache and listener objects that the tests inspect. The last test calls
 * ListProfilesApiCall directly with the same client and clock.
 */
#include "quitter/usecase/community/remote_public_user_profile_use_case.h"

#include <gtest/gtest.h>

#include "common/infrastructure/http/api_exceptions.h"
#include "common/infrastructure/http/offline_exception.h"
#include "common/utils/md5util.h"
#include "quitter/usecase/community/api/profile_invitation_listener.h"
#include "quitter/usecase/community/in_memory_public_users_profile_cache.h"
#include "quitter/usecase/community/list_profiles_api_call.h"
#include "quitter/usecase/community/public_user_profile_api.h"
#include "testing/common/backend_test.h"
#include "testing/community_chat/fake_community.h"
#include "testing/qt_printers.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

namespace {

// Records the nick of each profile it is told of, so a test can check both that the listener was
// called and how often.
class NotedInvitations : public ProfileInvitationListener {
 public:
  void updateFromProfile(const PublicUserProfile& profile) override { nicks << profile.nick; }
  QStringList nicks;
};

class PublicProfilesTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    FakeAccounts::Account lynx;
    lynx.nick = "Lynx";
    lynx.avatar = "lynx.jpg";
    accounts.addAccount(lynx);
    // The details are filed under the lower-case nick, and pricePacket 6 comes back as packPrice
    // 6.0.
    community.details.insert("lynx", {"Leiden", "hello", true, {{"pricePacket", 6}}});
  }

  std::shared_ptr<VelmoraApiClient> client = std::make_shared<VelmoraApiClient>(settings());
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  std::shared_ptr<InMemoryPublicUsersProfileCache> cache =
      std::make_shared<InMemoryPublicUsersProfileCache>(clock);
  std::shared_ptr<NotedInvitations> invitations = std::make_shared<NotedInvitations>();
  // Members are initialised in declaration order, so client, clock, cache and invitations must
  // stay above useCase.
  RemotePublicUserProfileUseCase useCase{std::make_shared<PublicUserProfileApi>(client, clock),
                                         cache, invitations};
  FakeAccounts accounts{backend, std::nullopt};
  FakeCommunity community{backend, accounts};
};

TEST_F(PublicProfilesTest, ALoadedProfileGoesToTheCacheAndTheInvitations) {
  const PublicUserProfile profile = waitForTask(useCase.launch("lynx"));
  EXPECT_EQ(profile.nick, "Lynx");
  EXPECT_EQ(profile.bio, QString("hello"));
  EXPECT_EQ(profile.packPrice, 6.0);
  // The profile was asked for as lynx and is named Lynx, yet LYNX finds it: cache lookups ignore
  // case.
  EXPECT_EQ(cache->load("LYNX"), profile);
  EXPECT_EQ(invitations->nicks, QStringList{"Lynx"});
  const FakeBackend::Request request = backend.requestsTo("users/loadPublicProfileV3").value(0);
  EXPECT_EQ(request.queryValue("targetNick"), QString("lynx"));
  EXPECT_EQ(request.queryValue("MD5"), Md5Util().digest("lynx"));
}

TEST_F(PublicProfilesTest, AnErrorStatusIsAMissingUserAndNoConnectionStaysOffline) {
  EXPECT_THROW(waitForTask(useCase.launch("nobody")), MissingUserException);
  // A 500 for a known nick is reported as missing too, since the use case does not look at the
  // status code.
  backend.answerNextStatus("users/loadPublicProfileV3", 500);
  EXPECT_THROW(waitForTask(useCase.launch("lynx")), MissingUserException);
  // A dropped connection and result code -40 are not caught as status errors, so their own
  // exceptions come through the use case.
  backend.dropNext("users/loadPublicProfileV3");
  EXPECT_THROW(waitForTask(useCase.launch("lynx")), OfflineException);
  backend.answerNextResultCode("users/loadPublicProfileV3", -40);
  EXPECT_THROW(waitForTask(useCase.launch("lynx")), UserBannedException);
  EXPECT_FALSE(cache->load("lynx"));
  EXPECT_TRUE(invitations->nicks.isEmpty());
}

TEST_F(PublicProfilesTest, TheRoomsRecentWritersComeAsProfiles) {
  community.addMessage("en", "Lynx", "hi");
  community.addMessage("en", "otter", "hey");
  community.addMessage("en", "lynx", "again");
  community.addMessage("es", "moss", "hola");
  const QList<PublicUserProfile> profiles =
      waitForTask(ListProfilesApiCall(client, clock).launch("en"));
  QStringList nicks;
  for (const PublicUserProfile& profile : profiles) nicks << profile.nick;
  // Lynx wrote twice but appears once, and moss wrote in es, so three messages in en yield two
  // nicks.
  EXPECT_EQ(nicks, (QStringList{"Lynx", "otter"}));
  EXPECT_EQ(backend.requestsTo("bios").value(0).queryValue("locale"), QString("en"));
  // An entry with only a nick makes the whole call fail instead of yielding a partial profile.
  backend.answerNext("bios", {200, R"([{"nick":"x"}])", {}});
  EXPECT_ANY_THROW(waitForTask(ListProfilesApiCall(client, clock).launch("en")));
}

}  // namespace
