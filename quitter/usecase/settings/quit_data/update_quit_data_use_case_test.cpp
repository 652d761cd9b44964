/*
 * Exercises the settings' quit data update from a stored starting record and reads the outcome in
 * separate places: the record in memory, the preferences, the count of schedule rebuilds and the
 * JSON shared with the companions. A refused or equal record must leave them as they were, while
 * an accepted one must reach them all. Because the schedule pauses on a virtual clock, a test has
 * to keep the clock and the event loop moving until the update ends.
 */
#include "quitter/usecase/settings/quit_data/update_quit_data_use_case.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "platform/detached_task.h"
#include "quitter/data/quitter_change_notifier.h"
#include "quitter/usecase/settings/settings_test_support.h"

namespace {

class UpdateQuitDataTest : public SettingsTest {
 protected:
  // The 10 is the daily count. Accepted records use 25 or 15 instead, so a published number shows
  // which record it came from.
  const Quitter stored{QDateTime(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC), 20, 10, 4.5,
                       QuitterCurrency::fromCurrencyCodeOrNull("EUR")};

  // Runs the update to its end, the schedule's pauses included; what it threw.
  std::exception_ptr launchAndWait(const Quitter& quitter) {
    std::exception_ptr failure;
    bool ended = false;
    auto body = [&]() -> QCoro::Task<> {
      try {
        co_await UpdateQuitDataUseCase().launch(quitter);
      } catch (...) {
        failure = std::current_exception();
      }
      ended = true;
    };
    // The lambda has a name because a suspended coroutine still reaches its captures through the
    // closure; a temporary one would be gone when it resumes.
    auto running = body();
    // Each poll moves the virtual clock on by 100 ms, so the schedule's pauses pass without being
    // waited out; the 5000 ms limit is real time.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          clock->advance(std::chrono::milliseconds(100));
          return ended;
        },
        5000));
    return failure;
  }

  // Nullopt means nothing was published, which stays distinct from a record whose count is
  // missing, since that reads as 0.
  std::optional<qint64> publishedPerDay() const {
    const std::optional<QString> json = appGroup->getString("flutter.quitter");
    if (!json) return std::nullopt;
    return QJsonDocument::fromJson(json->toUtf8()).object().value("cigarettesPerDay").toInteger();
  }
};

TEST_F(UpdateQuitDataTest, StoresThroughTheOwnerThenReschedulesThenPublishes) {
  storeQuitter(stored);
  int announced = 0;
  QObject::connect(QuitterChangeNotifier::instance().get(), &QuitterChangeNotifier::changed,
                   [&] { ++announced; });
  const Quitter changed(stored.quitDate(), 20, 25, 4.5, stored.currency());
  runDetached(UpdateQuitDataUseCase().launch(changed), "Saving");
  // The record is current at once; the schedule's pauses and the host follow.
  EXPECT_EQ(currentQuitter(), changed);
  ASSERT_TRUE(waitForPublished());
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(waitForTask(QuitterDatabase(preferences).loadQuitter()), changed);
  EXPECT_EQ(scheduleRebuilds, 1);
  EXPECT_EQ(publishedPerDay(), 25);
}

TEST_F(UpdateQuitDataTest, QuitDataEqualToTheCurrentOnesChangeNothing) {
  storeQuitter(stored);
  const QString before = *preferences->getString(QuitterDatabase::kPreferenceKey);
  // Equal as an instant, written in another zone.
  const Quitter same(stored.quitDate().toOffsetFromUtc(3600), 20, 10, 4.5, stored.currency());
  // 08:00 UTC becomes 09:00 at an offset of 3600 seconds, but both are one instant, so the records
  // compare equal and launch returns before storing.
  waitForTask(UpdateQuitDataUseCase().launch(same));
  runPending();
  EXPECT_EQ(scheduleRebuilds, 0);
  EXPECT_EQ(publishedPerDay(), std::nullopt);
  EXPECT_EQ(preferences->getString(QuitterDatabase::kPreferenceKey), before);
}

TEST_F(UpdateQuitDataTest, AQuitDateTheAppCannotHoldIsRefusedBeforeAnythingChanges) {
  storeQuitter(stored);
  const QString before = *preferences->getString(QuitterDatabase::kPreferenceKey);
  for (const QDate& day : {QDate(9998, 11, 27), QDate(10000, 1, 2), QDate(274493, 1, 1)}) {
    SCOPED_TRACE(day.year());
    const Quitter far(QDateTime(day, QTime(8, 0), Qt::UTC), 15, 10, 6.5, stored.currency());
    const std::exception_ptr failure = launchAndWait(far);
    // Stops here when nothing was thrown, because rethrowing a null exception pointer is
    // undefined.
    ASSERT_TRUE(failure);
    EXPECT_THROW(std::rethrow_exception(failure), std::invalid_argument);
    EXPECT_EQ(preferences->getString(QuitterDatabase::kPreferenceKey), before);
    EXPECT_EQ(currentQuitter(), stored);
  }
  EXPECT_EQ(scheduleRebuilds, 0);
  EXPECT_EQ(publications, 0);
  EXPECT_EQ(publishedPerDay(), std::nullopt);

  // A far but representable year goes through.
  const Quitter year3000(QDateTime(QDate(3000, 1, 1), QTime(8, 0), Qt::UTC), 20, 15, 6.5,
                         stored.currency());
  EXPECT_FALSE(launchAndWait(year3000));
  EXPECT_EQ(waitForTask(QuitterDatabase(preferences).loadQuitter()), year3000);
  // The refused dates left the count at 0, so this single rebuild belongs to the year 3000 record.
  EXPECT_EQ(scheduleRebuilds, 1);
  EXPECT_EQ(publishedPerDay(), 15);
}

TEST_F(UpdateQuitDataTest, AFailedRescheduleStillPublishesTheStoredRecordThenReachesTheCaller) {
  storeQuitter(stored);
  failRebuilds = true;
  const Quitter changed(stored.quitDate(), 20, 25, 4.5, stored.currency());
  const std::exception_ptr failure = launchAndWait(changed);
  ASSERT_TRUE(failure);
  EXPECT_THROW(std::rethrow_exception(failure), std::runtime_error);
  EXPECT_EQ(waitForTask(QuitterDatabase(preferences).loadQuitter()), changed);
  EXPECT_EQ(publishedPerDay(), 25) << "the widgets show what the app stored";
}

}  // namespace
