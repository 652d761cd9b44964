/*
 * Runs the use case against a fake back end and checks which requests it sends. The parameterised
 * test stores local data, signs in, sets the date the profile reports and counts the save
 * requests. The plain test leaves out the sign-in and expects no request. Both wait for the
 * coroutine to end before they read the recorded requests.
 */
#include "quitter/usecase/settings/cloud_backup/fill_empty_cloud_backup_use_case.h"

#include <gtest/gtest.h>

#include "quitter/usecase/credentials/api/load_private_profile_api_call.h"
#include "quitter/usecase/settings/settings_test_support.h"

namespace {

class FillEmptyCloudBackupTest : public SettingsTest {
 protected:
  FillEmptyCloudBackupUseCase fill() const {
    return FillEmptyCloudBackupUseCase(
        getIt<SessionProvider>(),
        std::make_shared<LoadPrivateProfileApiCall>(getIt<VelmoraApiClient>()));
  }
  const Quitter local{QDateTime(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC), 20, 10, 4.5,
                      std::nullopt};
};

struct FillCase {
  const char* name;
  std::optional<const char*> backupDate;  // none: the account keeps no quit data
  // Doubles as a condition in the test: only a count other than 0 leaves a request whose form can
  // be read.
  int posted;
};

class FillEmptyCloudBackupDateTest : public FillEmptyCloudBackupTest,
                                     public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillEmptyCloudBackupDateTest, PostsTheLocalQuitDataOnlyWhenTheBackupDateIsZero) {
  storeQuitter(local);
  FakeAccounts::Account& account = signInAccount();
  if (GetParam().backupDate) {
    account.quitFields = {{"lastPiti", GetParam().backupDate.value()},
                          {"pitisDay", "1"},
                          {"pitisPacket", "1"},
                          {"pricePacket", "1.0"},
                          {"currency", "EUR"}};
  }
  // The sign-in has to come first, because launch() returns at once when the session has no access
  // token.
  waitForTask(fill().launch());
  const auto posted = backend.requestsTo("users/saveProfileQuitData");
  // An assertion that stops the test, since posted[0] below must not be read from a list of the
  // wrong length.
  ASSERT_EQ(posted.size(), GetParam().posted);
  if (GetParam().posted) {
    // The date travels as milliseconds since the epoch: 2025-03-01 08:00 UTC becomes
    // 1740816000000.
    EXPECT_EQ(posted[0].formValue("lastPiti"),
              QString::number(local.quitDate().toMSecsSinceEpoch()));
  }
}

INSTANTIATE_TEST_SUITE_P(Dates, FillEmptyCloudBackupDateTest,
                         ::testing::Values(FillCase{"zero", "0", 1},
                                           FillCase{"aDate", "1740816000000", 0},
                                           FillCase{"none", std::nullopt, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FillEmptyCloudBackupTest, WithoutAnAccountNotEvenTheProfileIsAskedFor) {
  storeQuitter(local);
  waitForTask(fill().launch());
  EXPECT_TRUE(backend.requests().isEmpty());
}

}  // namespace
