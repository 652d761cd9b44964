#include "quitter/usecase/specialdays/special_day_detail_screen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>

#include "common/assets/common_assets.h"
#include "common/navigation/route.h"
#include "common/widget/autopop_screen.h"
#include "platform/service_registry.h"
#include "quitter/usecase/specialdays/special_day_mapper.h"
#include "quitter/usecase/specialdays/special_days_database.h"
#include "quitter/usecase/specialdays/specialdays_registration.h"
#include "testing/common/screen_fixture.h"
#include "testing/fixed_time_zone_provider.h"
#include "testing/virtual_clock.h"

namespace {

const QTimeZone kScreenZone("Europe/Madrid");

class SpecialDayDetailScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    initCommonAssets();
    auto zones = std::make_shared<FixedTimeZoneProvider>(kScreenZone);
    auto& registry = ServiceRegistry::instance();
    registry.registerSingleton<SpecialDaysDatabase>(
        std::make_shared<SpecialDaysDatabase>(clock, zones));
    registry.registerSingleton<SpecialDayMapper>(std::make_shared<SpecialDayMapper>(clock, zones));
  }

  // The screen the route of `id` opens, shown in the fixture.
  QWidget* open(ScreenFixture& f, const QString& id) {
    const ScreenRegistration screen = specialdaysRegistration().screens.at(0);
    QWidget* page = screen.creator({{"id", id}});
    f.navigator->push(std::make_unique<Route>(page, RouteSettings{}));
    f.settle();
    return page;
  }

  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>(
      QDateTime(QDate(2027, 1, 1), QTime(10, 0), kScreenZone).toUTC());
};

TEST_F(SpecialDayDetailScreenTest, NewYearGreetsTheYearThatBeganOnItsColour) {
  ScreenFixture f;
  QWidget* page = open(f, "happy_new_year");
  ASSERT_NE(qobject_cast<SpecialDayDetailScreen*>(page), nullptr);
  EXPECT_EQ(f.find<QLabel>("special_day_title")->text(), "Happy 2027 smoke-free!");
  EXPECT_EQ(f.find<QLabel>("special_day_subtitle")->text(),
            "We wish you a healthy and happy New Year");
  QWidget* area = f.find("special_day_area");
  const QImage image = f.window.grab().toImage();
  const QPoint corner = area->mapTo(&f.window, QPoint(4, area->height() - 4));
  EXPECT_EQ(image.pixelColor(corner * image.devicePixelRatio()), QColor(103, 173, 255));
}

TEST_F(SpecialDayDetailScreenTest, OtherDaysKeepTheThemesBackground) {
  ScreenFixture f("en", /*dark=*/true);
  open(f, "no_tobacco_day");
  EXPECT_EQ(f.find<QLabel>("special_day_title")->text(), "World No Tobacco Day");
  QWidget* area = f.find("special_day_area");
  const QImage image = f.window.grab().toImage();
  const QPoint corner = area->mapTo(&f.window, QPoint(4, area->height() - 4));
  EXPECT_NE(image.pixelColor(corner * image.devicePixelRatio()), QColor(103, 173, 255));
}

TEST_F(SpecialDayDetailScreenTest, AnUnknownDayOpensNothing) {
  const std::unique_ptr<QWidget> page(specialdaysRegistration().screens.at(0).creator({{"id", "xmas"}}));
  EXPECT_NE(qobject_cast<AutoPopScreen*>(page.get()), nullptr);
}

// With VELMORA_SCREENSHOTS set, the three days are saved there for a look by eye.
TEST_F(SpecialDayDetailScreenTest, RendersInEveryLanguageAndTheme) {
  const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOTS");
  for (const QString language : {"en", "ar"}) {
    for (const bool dark : {false, true}) {
      for (const QString id : {"happy_new_year", "cancer_day", "no_tobacco_day"}) {
        ScreenFixture f(language, dark);
        open(f, id);
        auto* image = f.find("special_day_image");
        ASSERT_NE(image, nullptr);
        // The picture lies inside the window, centred.
        const QRect box(image->mapTo(&f.window, QPoint()), image->size());
        EXPECT_TRUE(f.window.rect().contains(box)) << id.toStdString();
        EXPECT_NEAR(box.center().x(), f.window.width() / 2, 2) << id.toStdString();
        if (folder.isEmpty()) continue;
        QDir().mkpath(folder);
        f.window.grab().save(
            QString("%1/special_day_%2_%3_%4.png").arg(folder, id, language, dark ? "dark" : "light"));
      }
    }
  }
}

}  // namespace
