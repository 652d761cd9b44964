/*
 * Checks which texts and images the main widget shows for each family. Each test builds a view
 * from a fixed entry, lays it out at the family's size and then compares the shown texts in order.
 * The entry either has quit data or has none, which covers both real figures and placeholders.
 */
#include "widget_extension/extension/main_widget_view.h"

#include <gtest/gtest.h>

#include "widget_extension/core/coin_image.h"
#include "widget_extension/extension/widget_view_test_support.h"

namespace {

TEST(MainWidgetViewTest, TheMediumSizeShowsAllFourFiguresInTheirColumns) {
  // The expected 50 cigarettes over 10 days correspond to 5 a day.
  MainWidgetView view(sampleEntryTenDaysOn(), englishContext(WidgetFamily::systemMedium));
  layOutInPlace(view, WidgetFamily::systemMedium);
  EXPECT_EQ(shownTexts(view), (QStringList{"10", "days without smoking", "50", "money saved", "50",
                                           "cigarettes not smoked", "0 days", "time won back"}));
}

TEST(MainWidgetViewTest, WithoutQuitDataTheMediumSizeShowsDotsAndTheLocalesCoin) {
  // The missing quitter, not the date, is what brings up the placeholder figures.
  const SimpleEntry noData(QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC), std::nullopt);
  MainWidgetView view(noData, englishContext(WidgetFamily::systemMedium));
  layOutInPlace(view, WidgetFamily::systemMedium);
  EXPECT_EQ(shownTexts(view),
            (QStringList{"...", "days without smoking", "...", "money saved", "...",
                         "cigarettes not smoked", "...", "time won back"}));
  // The search starts from the money figure's own widget, so the label found cannot be another
  // figure's icon.
  const QWidget* money = view.findChild<QWidget*>("moneySaved");
  ASSERT_TRUE(money);
  const QLabel* coin = money->findChild<QLabel*>();
  ASSERT_TRUE(coin);
  // QImage equality also compares the pixel format, so both images are converted to one format
  // first.
  const QImage shown =
      coin->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(shown, QuitFigures::CoinImage::coinImage("$", 22, 3)
                       ->convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST(MainWidgetViewTest, TheLockScreenAndWatchFaceShowTheNameAndLogoNeverFigures) {
  struct Case {
    WidgetFamily family;
    ExtensionBuild build;
    QStringList texts;
  };
  // The corner is tested on the watch build because the phone never offers it. Empty lists mean
  // that no text at all may appear, even though the entry has quit data.
  const Case cases[] = {
      {WidgetFamily::accessoryCircular, ExtensionBuild::phone, {}},
      {WidgetFamily::accessoryRectangular, ExtensionBuild::phone, {"Velmora!"}},
      {WidgetFamily::accessoryInline, ExtensionBuild::phone, {"Velmora!"}},
      {WidgetFamily::accessoryCorner, ExtensionBuild::watch, {}},
      {WidgetFamily::systemSmall, ExtensionBuild::phone, {}},
  };
  for (const Case& test : cases) {
    MainWidgetView view(sampleEntryTenDaysOn(), englishContext(test.family, test.build));
    layOutInPlace(view, test.family);
    // The family's name is added to the message because the loop would otherwise not tell which
    // case failed.
    EXPECT_EQ(shownTexts(view), test.texts) << WidgetFamilies::name(test.family).toStdString();
    // The logo is there.
    EXPECT_FALSE(view.findChildren<QLabel*>().isEmpty());
  }
}

}  // namespace
