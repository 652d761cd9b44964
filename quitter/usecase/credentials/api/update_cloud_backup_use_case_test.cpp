#include "quitter/usecase/credentials/api/update_cloud_backup_use_case.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "common/infrastructure/http/velmora_api_client.h"
#include "quitter/data/quitter.h"
#include "testing/common/backend_test.h"
#include "testing/fake_crash_reporter.h"

namespace {

using namespace std::chrono_literals;

class UpdateCloudBackupTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    ServiceRegistry::instance().registerSingleton<VelmoraApiClient>(
        std::make_shared<VelmoraApiClient>(settings()));
    crashes = FakeCrashReporter::install();
  }

  static Quitter quitterWith(qint64 perDay, double price,
                             std::optional<QuitterCurrency> currency = std::nullopt) {
    return Quitter(QDateTime(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC), 20, perDay, price,
                   std::move(currency));
  }

  // Waits until `count` uploads have been answered (or failed).
  bool waitForUploads(int count) {
    return QTest::qWaitFor(
        [&] { return backend.requestsTo("users/saveProfileQuitData").size() >= count; }, 5000);
  }

  std::shared_ptr<FakeCrashReporter> crashes;
};

TEST_F(UpdateCloudBackupTest, PostsTheQuitFieldsWithAWholePriceAsADoubleAndUsdWithoutCurrency) {
  signIn();
  UpdateCloudBackupUseCase().launch(quitterWith(12, 5));
  ASSERT_TRUE(waitForUploads(1));
  const FakeBackend::Request posted = backend.requestsTo("users/saveProfileQuitData").first();
  EXPECT_EQ(posted.formValue("pricePacket"), "5.0");
  EXPECT_EQ(posted.formValue("currency"), "USD");
  EXPECT_EQ(posted.formValue("pitisDay"), "12");
  EXPECT_EQ(posted.formValue("pitisPacket"), "20");
  EXPECT_EQ(
      posted.formValue("lastPiti"),
      QString::number(QDateTime(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch()));
}

TEST_F(UpdateCloudBackupTest, PostsNothingWithoutAnAccount) {
  UpdateCloudBackupUseCase().launch(quitterWith(12, 5));
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(backend.requestsTo("users/saveProfileQuitData").isEmpty());
}

TEST_F(UpdateCloudBackupTest, TwoQuickUploadsReachTheBackEndInTheOrderTheyWereMade) {
  signIn();
  // The first upload is slow: the second must not overtake it.
  backend.holdNext("users/saveProfileQuitData");
  UpdateCloudBackupUseCase().launch(quitterWith(10, 4.5));
  UpdateCloudBackupUseCase().launch(quitterWith(30, 4.5));
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend.heldCount() == 1; }, 5000));
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(backend.requestsTo("users/saveProfileQuitData").size(), 1);
  backend.releaseHeld();
  ASSERT_TRUE(waitForUploads(2));
  const auto posted = backend.requestsTo("users/saveProfileQuitData");
  EXPECT_EQ(posted[0].formValue("pitisDay"), "10");
  EXPECT_EQ(posted[1].formValue("pitisDay"), "30");
}

TEST_F(UpdateCloudBackupTest, AFailedUploadIsOneNonFatalRecordAndTheNextStillGoesOut) {
  signIn();
  backend.dropNext("users/saveProfileQuitData");
  UpdateCloudBackupUseCase().launch(quitterWith(10, 4.5));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !crashes->records.isEmpty(); }, 5000));
  ASSERT_EQ(crashes->records.size(), 1);
  EXPECT_FALSE(crashes->records[0].fatal);
  EXPECT_EQ(crashes->records[0].reason, "Posting the quit data backup");

  UpdateCloudBackupUseCase().launch(quitterWith(30, 4.5));
  ASSERT_TRUE(waitForUploads(2));
  EXPECT_EQ(backend.requestsTo("users/saveProfileQuitData").last().formValue("pitisDay"), "30");
}

}  // namespace
