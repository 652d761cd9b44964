#include "quitter/usecase/specialdays/special_day_mapper.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/generated/app_localizations.h"
#include "common/l10n/locale.h"
#include "testing/fixed_time_zone_provider.h"
#include "testing/virtual_clock.h"

namespace {

const QTimeZone kMapperZone("Pacific/Auckland");

struct NewYearTitleCase {
  const char* what;
  QDateTime now;
  Caller caller;
  QString title;
};

class SpecialDayMapperTest : public ::testing::Test {
 protected:
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  SpecialDayMapper mapper{clock, std::make_shared<FixedTimeZoneProvider>(kMapperZone)};
  std::unique_ptr<AppLocalizations> texts = lookupAppLocalizations(Locale{"en", {}, {}});
};

TEST_F(SpecialDayMapperTest, NewYearGreetsTheComingYearInNotificationsAndTheCurrentOneOnScreen) {
  const auto local = [](int y, int m, int d, int h, int s) {
    return QDateTime(QDate(y, m, d), QTime(h, 0, s), kMapperZone);
  };
  const NewYearTitleCase cases[] = {
      {"notification on New Year's Eve", local(2026, 12, 31, 12, 0), Caller::notification,
       "Happy 2027 smoke-free!"},
      {"notification just after midnight", local(2027, 1, 1, 0, 1), Caller::notification,
       "Happy 2028 smoke-free!"},
      {"screen on New Year's Day", local(2027, 1, 1, 0, 1), Caller::detailScreen,
       "Happy 2027 smoke-free!"},
      // Already 2027 in the device's zone while UTC is still in 2026.
      {"screen where the year began first", local(2027, 1, 1, 9, 0), Caller::detailScreen,
       "Happy 2027 smoke-free!"},
  };
  for (const auto& c : cases) {
    clock->setNow(c.now.toUTC());
    const SpecialDayDetail detail =
        mapper.detailsForSpecialDay(*texts, {"happy_new_year", c.now}, c.caller);
    EXPECT_EQ(detail.title, c.title) << c.what;
  }
}

TEST_F(SpecialDayMapperTest, EachDayHasItsTextsPictureAndColours) {
  const SpecialDayDetail newYear =
      mapper.detailsForSpecialDay(*texts, {"happy_new_year", {}}, Caller::notification);
  EXPECT_EQ(newYear.subtitle, "We wish you a healthy and happy New Year");
  EXPECT_EQ(newYear.svgPath, "packages/common/assets/special_days/happy_new_year.svg");
  EXPECT_EQ(newYear.notificationIcon, "ic_notification_fireworks");
  EXPECT_EQ(newYear.backgroundColor, QColor(103, 173, 255));
  EXPECT_EQ(newYear.textColor, QColor(Qt::white));

  const QString generic = "Today is a great day to convince your friends to quit smoking";
  const SpecialDayDetail cancer =
      mapper.detailsForSpecialDay(*texts, {"cancer_day", {}}, Caller::detailScreen);
  EXPECT_EQ(cancer, (SpecialDayDetail{"World Cancer Day", generic,
                                      "packages/common/assets/special_days/world_cancer_day.svg",
                                      "ic_notification_pro", std::nullopt, std::nullopt}));
  const SpecialDayDetail tobacco =
      mapper.detailsForSpecialDay(*texts, {"no_tobacco_day", {}}, Caller::detailScreen);
  EXPECT_EQ(tobacco, (SpecialDayDetail{"World No Tobacco Day", generic,
                                       "packages/common/assets/special_days/no_tobacco_day.svg",
                                       "ic_notification_nosmoking", std::nullopt, std::nullopt}));
}

TEST_F(SpecialDayMapperTest, AnUnknownDayFails) {
  try {
    mapper.detailsForSpecialDay(*texts, {"xmas", {}}, Caller::notification);
    FAIL() << "no failure";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "No special day with this ID");
  }
  EXPECT_THROW(SpecialDayMapper::icon("xmas"), std::invalid_argument);
}

}  // namespace
