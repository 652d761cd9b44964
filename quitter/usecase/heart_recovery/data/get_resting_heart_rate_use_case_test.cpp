/*
 * Exercises the path from the use case through the repository and the channel data source to a
 * scripted native host. The tests set the host's replies or make it throw, run a task to its end
 * with waitForTask, and check the result and in places also what the host was asked. The fixture
 * sets up the services and installs the host anew before every test. Some tests launch the whole
 * use case, others call the repository directly.
 */
#include "quitter/usecase/heart_recovery/data/get_resting_heart_rate_use_case.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <stdexcept>

#include "quitter/usecase/heart_recovery/data/rhr_repository.h"
#include "quitter/usecase/heart_recovery/heart_recovery_test_support.h"
#include "testing/wait_for_task.h"

namespace {

const QDateTime kUseCaseNow(QDate(2025, 6, 20), QTime(12, 0), Qt::UTC);

class HeartRecoveryDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setUpHeartRecoveryServices(kUseCaseNow);
    host.install();
  }
  RestingHeartRateData launch(QDate quitDate = QDate(2025, 6, 1)) {
    return waitForTask(getIt<GetRestingHeartRateUseCase>()->launch(quitDate));
  }
  // Goes straight to the repository, without the availability and authorization steps of the use
  // case, so a test can look at the reading alone.
  QList<RestingHeartRateSample> read() {
    return waitForTask(getIt<RhrRepository>()->readSamples(
        QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC), kUseCaseNow.addDays(1)));
  }

  ScriptedHeartRecoveryHost host;
};

}  // namespace

TEST_F(HeartRecoveryDataTest, AvailableAndAuthorizedReadsTheWholeHistoryIntoOneRecordPerDay) {
  host.readReply = QVariantMap{
      {"samples", QVariantList{heartRecoverySampleMap(kUseCaseNow.addDays(-1), 58),
                               heartRecoverySampleMap(kUseCaseNow.addDays(-1).addSecs(600), 57),
                               heartRecoverySampleMap(kUseCaseNow.addDays(-30), 66)}}};
  const RestingHeartRateData data = launch();
  EXPECT_EQ(data.availability(), RhrProviderAvailability::available);
  EXPECT_EQ(data.authorization(), RhrAuthorizationStatus::authorized);
  ASSERT_EQ(data.records().size(), 2);
  // The reading of 21 May comes first although the host lists it last. The two readings of 19
  // June, ten minutes apart, leave one record, here the 57.
  EXPECT_EQ(data.records()[0].beatsPerMinute(), 66);
  EXPECT_EQ(data.records()[1].beatsPerMinute(), 57);
  // Local midnight of 1 January 1970 is 0 milliseconds only where the local zone had no offset
  // from UTC, so this expectation depends on the zone the test runs in.
  EXPECT_EQ(host.lastReadArguments.value("from").toLongLong(), 0);
  EXPECT_EQ(host.lastReadArguments.value("to").toLongLong(),
            QDateTime(QDate(2025, 6, 21), QTime(0, 0)).toMSecsSinceEpoch());
  EXPECT_EQ(data.windows(), RhrComparisonWindows(QDate(2025, 6, 1), QDate(2025, 6, 20)));
}

// In the first two cases the host would answer "authorized", yet unavailable is expected: without
// an available store the use case returns before it asks. The other three pass that step and stop
// at the authorization, where an unknown answer counts as not determined.
TEST_F(HeartRecoveryDataTest, StopsAtTheFirstMissingPermission) {
  const struct {
    const char* name;
    QString availability;
    QString authorization;
    RhrProviderAvailability expectedAvailability;
    RhrAuthorizationStatus expectedAuthorization;
  } cases[] = {
      {"update required", "update-required", "authorized", RhrProviderAvailability::updateRequired,
       RhrAuthorizationStatus::unavailable},
      {"unknown availability", "maybe", "authorized", RhrProviderAvailability::unavailable,
       RhrAuthorizationStatus::unavailable},
      {"not asked yet", "available", "not-determined", RhrProviderAvailability::available,
       RhrAuthorizationStatus::notDetermined},
      {"unknown answer", "available", "???", RhrProviderAvailability::available,
       RhrAuthorizationStatus::notDetermined},
      {"no access", "available", "unavailable", RhrProviderAvailability::available,
       RhrAuthorizationStatus::unavailable},
  };
  for (const auto& c : cases) {
    host.availability = c.availability;
    host.authorization = c.authorization;
    // One host object serves all the cases, so its call log is emptied to make the count below
    // cover this case alone.
    host.calls.clear();
    const RestingHeartRateData data = launch();
    EXPECT_EQ(data.availability(), c.expectedAvailability) << c.name;
    EXPECT_EQ(data.authorization(), c.expectedAuthorization) << c.name;
    EXPECT_TRUE(data.records().isEmpty()) << c.name;
    EXPECT_EQ(host.count("read-resting-heart-rate"), 0) << c.name;
  }
}

// The replies break the expected shape at different levels: text in place of the list, a list
// without its enclosing map, bare text, and an invalid QVariant.
TEST_F(HeartRecoveryDataTest, RepliesOfTheWrongShapeGiveNoSamples) {
  const QVariant replies[] = {
      QVariantMap{{"samples", "many"}},
      QVariantList{heartRecoverySampleMap(kUseCaseNow, 60)},
      QVariant("samples"),
      QVariant(),
  };
  for (const QVariant& reply : replies) {
    host.readReply = reply;
    EXPECT_TRUE(read().isEmpty()) << reply.typeName();
  }
}

// Of the six entries two remain. "text" and 12 are no maps; the heart rate 0 and the unreadable
// "sixty", which is parsed to 0, fail the test for a positive value. The text "62.5" is parsed and
// kept, and the host's order is preserved.
TEST_F(HeartRecoveryDataTest, ReadsOnlyMapEntriesWithAPositiveHeartRate) {
  host.readReply = QVariantMap{{"samples", QVariantList{
      heartRecoverySampleMap(kUseCaseNow.addDays(-1), 61), QVariant("text"), QVariant(12),
      heartRecoverySampleMap(kUseCaseNow.addDays(-2), 0),
      QVariantMap{{"startTime", kUseCaseNow.addDays(-3).toMSecsSinceEpoch()},
                  {"beatsPerMinute", "62.5"}},
      QVariantMap{{"startTime", kUseCaseNow.addDays(-4).toMSecsSinceEpoch()},
                  {"beatsPerMinute", "sixty"}}}}};
  const QList<RestingHeartRateSample> samples = read();
  ASSERT_EQ(samples.size(), 2);
  EXPECT_EQ(samples[0].beatsPerMinute, 61);
  EXPECT_EQ(samples[1].beatsPerMinute, 62.5);
}

// A status that could not be fetched comes out like an unknown one: unavailable for the store, not
// determined for the authorization.
TEST_F(HeartRecoveryDataTest, HostFailuresCountAsNoReply) {
  host.failure = [] { throw PlatformException("HEALTH", "denied"); };
  EXPECT_EQ(waitForTask(getIt<RhrRepository>()->checkAvailability()),
            RhrProviderAvailability::unavailable);
  EXPECT_EQ(waitForTask(getIt<RhrRepository>()->checkAuthorizationStatus()),
            RhrAuthorizationStatus::notDetermined);
  EXPECT_TRUE(read().isEmpty());
  // Puts an empty handler in place of the scripted one; the availability is expected to be the
  // same as after a platform error.
  NativeHost::instance().setMethodCallHandler(ChannelRhrDataSource::kChannel, {});
  EXPECT_EQ(waitForTask(getIt<RhrRepository>()->checkAvailability()),
            RhrProviderAvailability::unavailable);
}

// The channel data source catches neither this exception when checking nor when reading, so the
// empty list for a failed read has to come from a layer above it.
TEST_F(HeartRecoveryDataTest, OtherFailuresPropagateExceptFromReading) {
  host.failure = [] { throw std::runtime_error("bug"); };
  EXPECT_THROW(waitForTask(getIt<RhrRepository>()->checkAvailability()), std::runtime_error);
  EXPECT_TRUE(read().isEmpty());
}

TEST_F(HeartRecoveryDataTest, OnlyIosAndAndroidHaveADataSource) {
  auto platform = getIt<PlatformWrapper>();
  platform->overrideWrappedPlatform(WrappedPlatform::android);
  EXPECT_EQ(getIt<RhrRepository>()->provider(), RhrProvider::healthConnect);
  platform->overrideWrappedPlatform(WrappedPlatform::macOS);
  // Fetched again after the override, as the platform decides whether there is a data source.
  // Without one the repository still names a provider, appleHealth, and answers with fixed values.
  auto repository = getIt<RhrRepository>();
  EXPECT_FALSE(repository->hasDataSource());
  EXPECT_EQ(repository->provider(), RhrProvider::appleHealth);
  EXPECT_EQ(waitForTask(repository->checkAvailability()), RhrProviderAvailability::unavailable);
  EXPECT_EQ(waitForTask(repository->checkAuthorizationStatus()),
            RhrAuthorizationStatus::unavailable);
  EXPECT_EQ(waitForTask(repository->requestAuthorization()), RhrAuthorizationStatus::unavailable);
  EXPECT_TRUE(waitForTask(repository->readSamples(QDateTime::fromMSecsSinceEpoch(0),
                                                  kUseCaseNow)).isEmpty());
  EXPECT_EQ(repository->watchChanges(), nullptr);
  // The empty log shows that none of the answers above came from the host.
  EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(HeartRecoveryDataTest, ChangeEventsAreSharedAndUnknownOnesDropped) {
  RhrChangeStream* first = getIt<RhrRepository>()->watchChanges();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(getIt<RhrRepository>()->watchChanges(), first);
  QSignalSpy spy(first, &RhrChangeStream::changed);
  host.sendEvent("data-changed");
  host.sendEvent("battery-low");
  // A number is no text, so the stream's type check drops it before any name is looked up. Of the
  // four events sent, two arrive, in the order of sending.
  NativeHost::instance().emitEvent(RhrChangeStream::kChannel, 7);
  host.sendEvent("authorization-changed");
  ASSERT_EQ(spy.size(), 2);
  EXPECT_EQ(spy[0][0].value<RhrDataChange>(), RhrDataChange::dataChanged);
  EXPECT_EQ(spy[1][0].value<RhrDataChange>(), RhrDataChange::authorizationChanged);
}
