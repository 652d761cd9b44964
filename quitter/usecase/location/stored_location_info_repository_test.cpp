#include "quitter/usecase/location/stored_location_info_repository.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include "common/infrastructure/http/offline_exception.h"
#include "platform/preference_store.h"
#include "quitter/usecase/location/get_location_info_api_call.h"
#include "testing/common/backend_test.h"
#include "testing/fake_crash_reporter.h"
#include "testing/wait_for_task.h"

namespace {

class StoredLocationInfoRepositoryTest : public BackendTest {
 protected:
  std::shared_ptr<StoredLocationInfoRepository> makeRepository() {
    return std::make_shared<StoredLocationInfoRepository>(
        preferences, std::make_shared<GetLocationInfoApiCall>(
                         std::make_shared<VelmoraApiClient>(settings())));
  }

  void store(const QString& text) {
    ASSERT_TRUE(waitForTask(preferences->setString("locationInfo", text)));
  }

  std::optional<LocationInfo> storedInfo() const {
    const auto text = preferences->getString("locationInfo");
    if (!text) return std::nullopt;
    return LocationInfo::fromJson(QJsonDocument::fromJson(text->toUtf8()).object());
  }

  // Lets a background refresh finish: it holds the repository (and its store) until it ends,
  // its write on disk included.
  static void settle(const std::shared_ptr<StoredLocationInfoRepository>& repository) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return repository.use_count() == 1; }, 5000));
  }

  QTemporaryDir dir;
  std::shared_ptr<PreferenceStore> preferences =
      std::make_shared<PreferenceStore>(dir.filePath("p.sqlite"));
  std::shared_ptr<FakeCrashReporter> crashes = FakeCrashReporter::install();
};

TEST_F(StoredLocationInfoRepositoryTest, FirstRunFetchesWithoutCredentialsStoresAndKeepsInMemory) {
  signIn();
  const auto repository = makeRepository();
  EXPECT_FALSE(repository->cachedLocationInfo());

  const LocationInfo info = waitForTask(repository->getLocationInfo());

  EXPECT_EQ(info.country, "NL");
  EXPECT_EQ(repository->cachedLocationInfo(), info);
  EXPECT_EQ(storedInfo(), info);
  const auto requests = backend.requestsTo("locationInfo");
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_FALSE(requests[0].header("Authorization"));

  EXPECT_EQ(waitForTask(repository->getLocationInfo()), info);
  EXPECT_EQ(backend.requestsTo("locationInfo").size(), 1);
}

TEST_F(StoredLocationInfoRepositoryTest, AStoredRecordIsAnsweredAtOnceAndRefreshedOncePerProcess) {
  store(R"({"country":"BE","currency":"EUR"})");
  const auto repository = makeRepository();

  const LocationInfo first = waitForTask(repository->getLocationInfo());
  EXPECT_EQ(first.country, "BE");
  settle(repository);
  EXPECT_EQ(storedInfo()->country, "NL");
  EXPECT_EQ(repository->cachedLocationInfo()->country, "NL");

  EXPECT_EQ(waitForTask(repository->getLocationInfo()).country, "NL");
  EXPECT_EQ(backend.requestsTo("locationInfo").size(), 1);
}

TEST_F(StoredLocationInfoRepositoryTest, AnUnreadableStoredRecordIsReplacedByAFreshFetch) {
  for (const QString& stored : {QString("not json"), QString(R"({"city":"Gent"})")}) {
    SCOPED_TRACE(stored.toStdString());
    store(stored);
    backend.clearRequests();
    const auto repository = makeRepository();
    EXPECT_EQ(waitForTask(repository->getLocationInfo()).country, "NL");
    EXPECT_EQ(backend.requestsTo("locationInfo").size(), 1);
    EXPECT_EQ(storedInfo()->country, "NL");
  }
}

TEST_F(StoredLocationInfoRepositoryTest, OfflineFirstRunFailsStoresNothingAndTheNextCallFetches) {
  backend.dropNext("locationInfo");
  const auto repository = makeRepository();

  EXPECT_THROW(waitForTask(repository->getLocationInfo()), OfflineException);
  EXPECT_FALSE(repository->cachedLocationInfo());
  EXPECT_FALSE(preferences->containsKey("locationInfo"));

  EXPECT_EQ(waitForTask(repository->getLocationInfo()).country, "NL");
  EXPECT_EQ(backend.requestsTo("locationInfo").size(), 2);
}

TEST_F(StoredLocationInfoRepositoryTest, AReplyWithoutCountryFailsAndLeavesTheMemoryAsItWas) {
  backend.locationInfo = QJsonObject{{"city", "Lima"}};
  const auto repository = makeRepository();
  EXPECT_THROW(waitForTask(repository->getLocationInfo()), std::invalid_argument);
  EXPECT_FALSE(repository->cachedLocationInfo());
  EXPECT_FALSE(preferences->containsKey("locationInfo"));
}

TEST_F(StoredLocationInfoRepositoryTest, AFailedBackgroundRefreshKeepsTheStoredRecord) {
  store(R"({"country":"DE"})");
  backend.answerNextStatus("locationInfo", 500);
  const auto repository = makeRepository();

  EXPECT_EQ(waitForTask(repository->getLocationInfo()).country, "DE");
  settle(repository);
  ASSERT_EQ(crashes->records.size(), 1);
  EXPECT_EQ(crashes->records[0].reason, "Refreshing the location info failed");
  EXPECT_EQ(storedInfo()->country, "DE");
  EXPECT_EQ(repository->cachedLocationInfo()->country, "DE");
}

TEST_F(StoredLocationInfoRepositoryTest, ConcurrentFirstCallsEachFetchAndTheLastReplyWins) {
  const auto repository = makeRepository();
  backend.holdNext("locationInfo");
  bool firstDone = false;
  std::optional<LocationInfo> firstResult;
  auto first = [&]() -> QCoro::Task<> {
    firstResult = co_await repository->getLocationInfo();
    firstDone = true;
  };
  auto firstTask = first();
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend.heldCount() == 1; }, 5000));

  backend.locationInfo = QJsonObject{{"country", "US"}};
  EXPECT_EQ(waitForTask(repository->getLocationInfo()).country, "US");
  backend.locationInfo = QJsonObject{{"country", "CA"}};
  backend.releaseHeld();
  ASSERT_TRUE(QTest::qWaitFor([&] { return firstDone; }, 5000));

  EXPECT_EQ(firstResult->country, "CA");
  EXPECT_EQ(repository->cachedLocationInfo()->country, "CA");
  EXPECT_EQ(storedInfo()->country, "CA");
}

}  // namespace
