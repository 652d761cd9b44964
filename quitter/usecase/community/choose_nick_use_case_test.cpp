/*
 * Runs the use case against a fake back end with an account that is signed in but has no nick yet.
 * One test follows a nick from the request through the stored credentials to the profile cache,
 * the other checks that a rejected nick leaves the credentials untouched.
 */
#include "quitter/usecase/community/choose_nick_use_case.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "common/infrastructure/http/api_exceptions.h"
#include "quitter/usecase/community/chat_test_support.h"
#include "quitter/usecase/community/choose_nick_api_call.h"
#include "quitter/usecase/community/public_user_profile_api.h"
#include "quitter/usecase/community/remote_public_user_profile_use_case.h"
#include "testing/qt_printers.h"

namespace {

class ChooseNickUseCaseTest : public ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    FakeAccounts::Account account;
    account.email = "lynx@example.org";
    client.signIn(backend, accounts.addAccount(account));
    actAs(client);
  }

  std::shared_ptr<VelmoraApiClient> http = std::make_shared<VelmoraApiClient>(
      VelmoraApiClient::Settings{backend.baseAddress(), std::chrono::seconds(10),
                                 std::chrono::seconds(20)});
  // Declared before the use case, whose initialiser reads this client's credentials and profiles.
  ChatClient& client = addClient();
  ChooseNickUseCase useCase{
      std::make_shared<ChooseNickApiCall>(http), client.credentials,
      [this] {
        return std::make_shared<RemotePublicUserProfileUseCase>(
            std::make_shared<PublicUserProfileApi>(http, clock), client.profiles, nullptr);
      },
      client.profiles};
};

TEST_F(ChooseNickUseCaseTest, TheTrimmedNickBecomesTheAccountsAndItsProfileIsCached) {
  // The spy has to exist before the launch, as it records only signals emitted after its creation.
  QSignalSpy cacheChanged(client.profiles.get(), &PublicUsersProfileCache::changed);
  waitForTask(useCase.launch("  Lynx  "));
  EXPECT_EQ(backend.requestsTo("users/chooseNick").value(0).formValue("nick"), QString("Lynx"));
  EXPECT_EQ(client.credentials->credentials()->nick(), QString("Lynx"));
  // The refresh is detached, so the launch can return before the profile is cached; the signal
  // marks its end.
  ASSERT_TRUE(cacheChanged.wait(5000));
  EXPECT_TRUE(client.profiles->load("lynx"));
}

TEST_F(ChooseNickUseCaseTest, ATakenNickKeepsTheAccountWithoutOne) {
  FakeAccounts::Account other;
  other.nick = "otter";
  accounts.addAccount(other);
  // "Otter" clashes with the existing "otter", so case does not make a nick free.
  EXPECT_THROW(waitForTask(useCase.launch("Otter")), NickExistingException);
  EXPECT_FALSE(client.credentials->credentials()->nick());
}

}  // namespace
