#include "quitter/usecase/settings/quit_data/update_quit_data_use_case.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/detached_task.h"
#include "quitter/data/quitter_change_notifier.h"
#include "quitter/usecase/settings/settings_test_support.h"

namespace {

class UpdateQuitDataTest : public SettingsTest {
 protected:
  const Quitter stored{QDateTime(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC), 20, 10, 4.5,
                       QuitterCurrency::fromCurrencyCodeOrNull("EUR")};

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
  waitForTask(UpdateQuitDataUseCase().launch(same));
  runPending();
  EXPECT_EQ(scheduleRebuilds, 0);
  EXPECT_EQ(publishedPerDay(), std::nullopt);
  EXPECT_EQ(preferences->getString(QuitterDatabase::kPreferenceKey), before);
}

}  // namespace
