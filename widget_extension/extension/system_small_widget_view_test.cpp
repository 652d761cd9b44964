/*
 * Builds single-stat views from sample entries, lays each out for its family and compares the
 * texts it shows with the expected ones. Further tests feed in an enormous money figure and
 * measure how far the value shrinks in the circular and rectangular layouts.
 */
#include "widget_extension/extension/system_small_widget_view.h"

#include <gtest/gtest.h>

#include "widget_extension/extension/widget_text.h"
#include "widget_extension/extension/widget_view_test_support.h"

namespace {

// The stat and entry stay the same in all rows, so a difference in the texts comes from the family
// or the build alone.
TEST(SystemSmallWidgetViewTest, EachFamilyShowsWhatItHasRoomFor) {
  struct Case {
    WidgetFamily family;
    ExtensionBuild build;
    QStringList texts;
  };
  // The corner family appears twice: the watch build shows a shortened text, the phone build none
  // at all. The medium family expects the same texts as the small one.
  const Case cases[] = {
      {WidgetFamily::systemSmall, ExtensionBuild::phone, {"50", "cigarettes not smoked"}},
      {WidgetFamily::accessoryCircular, ExtensionBuild::phone, {"50"}},
      {WidgetFamily::accessoryRectangular, ExtensionBuild::watch, {"50", "cigarettes not smoked"}},
      {WidgetFamily::accessoryInline, ExtensionBuild::phone, {"50 cigarettes not smoked"}},
      {WidgetFamily::accessoryCorner, ExtensionBuild::watch, {"50 cigarettes"}},
      {WidgetFamily::accessoryCorner, ExtensionBuild::phone, {}},
      {WidgetFamily::systemMedium, ExtensionBuild::phone, {"50", "cigarettes not smoked"}},
  };
  for (const Case& test : cases) {
    SystemSmallWidgetView view(sampleEntryTenDaysOn(), VelmoraStat::cigsAvoided,
                               englishContext(test.family, test.build));
    layOutInPlace(view, test.family);
    // The family's name is added to the message so that a failing row can be told from the others.
    EXPECT_EQ(shownTexts(view), test.texts) << WidgetFamilies::name(test.family).toStdString();
  }
}

// The time value has no unit in it and leaves the meaning to the label, while the money value
// brings its currency symbol along.
TEST(SystemSmallWidgetViewTest, TimeWonBackIsABareCountAndMoneyCarriesItsSymbol) {
  SystemSmallWidgetView time(sampleEntryTenDaysOn(), VelmoraStat::timeWonBack,
                             englishContext(WidgetFamily::systemSmall));
  layOutInPlace(time, WidgetFamily::systemSmall);
  EXPECT_EQ(shownTexts(time), (QStringList{"0", "time won back"}));
  SystemSmallWidgetView money(
      sampleEntryTenDaysOn(QuitFigures::Currency{"Euro", "euros", "€", false, true}),
      VelmoraStat::moneySaved, englishContext(WidgetFamily::systemSmall));
  layOutInPlace(money, WidgetFamily::systemSmall);
  EXPECT_EQ(shownTexts(money), (QStringList{"50 €", "money saved"}));
}

// A record whose money figure is as long as figures get.
SimpleEntry hugeMoneyEntry() {
  // Ten days at 5 a day, 1 to a pack and 1e300 a pack come to 5e301, far more than a 64-bit
  // integer can hold.
  return SimpleEntry(
      QDateTime(QDate(2020, 10, 20), QTime(12, 24, 42), Qt::UTC),
      QuitFigures::Quitter{"2020-10-10T12:24:42.000Z", 5, 1, 1e300,
                           QuitFigures::Currency{"Euro", "euros", "€", false, true}});
}

TEST(SystemSmallWidgetViewTest, ALongValueShrinksToOneLineInTheCircle) {
  SystemSmallWidgetView view(hugeMoneyEntry(), VelmoraStat::moneySaved,
                             englishContext(WidgetFamily::accessoryCircular));
  layOutInPlace(view, WidgetFamily::accessoryCircular);
  auto* value = view.findChild<WidgetText*>("value");
  ASSERT_TRUE(value);
  // This is the largest signed 64-bit integer, 2 to the 63rd minus 1: the amount is expected to
  // stop there instead of overflowing.
  EXPECT_EQ(value->text(), "9,223,372,036,854,775,807 €");
  EXPECT_LT(value->drawnScale(), 1.0);
  EXPECT_GE(value->drawnScale(), 0.1);
  // The width at full size times the scale has to fit the label, with one pixel allowed for
  // rounding.
  EXPECT_LE(value->fontMetrics().horizontalAdvance(value->text()) * value->drawnScale(),
            value->width() + 1);
  // A height of one line shows that the text did not wrap instead of shrinking.
  EXPECT_LE(value->height(), value->fontMetrics().height() + 1);
}

TEST(SystemSmallWidgetViewTest, TheRectangularValueShrinksNoFurtherThanSevenTenths) {
  SystemSmallWidgetView view(
      hugeMoneyEntry(), VelmoraStat::moneySaved,
      englishContext(WidgetFamily::accessoryRectangular, ExtensionBuild::watch));
  layOutInPlace(view, WidgetFamily::accessoryRectangular);
  auto* value = view.findChild<WidgetText*>("value");
  ASSERT_TRUE(value);
  // Landing exactly on the floor means that the text would have needed a smaller scale still to
  // fit.
  EXPECT_DOUBLE_EQ(value->drawnScale(), 0.7);
}

}  // namespace
