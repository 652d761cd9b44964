/*
 * Pins down what the system sees of the bundle: order, kinds, texts, families and the margin
 * setting. Most tests build a bundle for one build, ask for its body at a chosen version and
 * inspect the configurations by position. Index 0 is the main widget and the later ones are the
 * single figures. The last test covers the raw values that serve as the single widgets' kinds.
 */
#include "widget_extension/extension/my_widget_bundle.h"

#include <gtest/gtest.h>

#include "widget_extension/extension/velmora_stat.h"

namespace {

using F = WidgetFamily;

// Keeps the bundle's order, so comparing the result checks both the kinds and their positions.
QStringList kinds(const QList<WidgetConfiguration>& bundle) {
  QStringList names;
  for (const WidgetConfiguration& widget : bundle) names.append(widget.kind);
  return names;
}

TEST(MyWidgetBundleTest, FiveWidgetsInTheirFixedOrderWithTheirNames) {
  const auto bundle = MyWidgetBundle(ExtensionBuild::phone).body({17, 0});
  EXPECT_EQ(kinds(bundle), (QStringList{"Velmora! Main", "daysWithoutSmoking", "cigsAvoided",
                                        "moneySaved", "timeWonBack"}));
  // Stops the test here if the size is wrong, since the lines below index up to 4.
  ASSERT_EQ(bundle.size(), 5);
  EXPECT_EQ(bundle[0].displayName, "Velmora!");
  EXPECT_EQ(bundle[2].displayName, "Cigarettes not smoked");
  EXPECT_EQ(bundle[4].displayName, "Time won back");
  EXPECT_EQ(bundle[3].description, "The money you have saved.");
}

TEST(MyWidgetBundleTest, FamiliesFollowTheBuildAndTheSystem) {
  struct Case {
    ExtensionBuild build;
    SystemVersion version;
    QList<WidgetFamily> main;
    QList<WidgetFamily> single;
  };
  const QList<WidgetFamily> phoneMain{F::accessoryCircular, F::accessoryRectangular,
                                      F::accessoryInline, F::systemMedium};
  const QList<WidgetFamily> phoneSingle{F::systemSmall, F::accessoryCircular, F::accessoryInline};
  const QList<WidgetFamily> watch{F::accessoryCircular, F::accessoryRectangular, F::accessoryInline,
                                  F::accessoryCorner};
  // 15.9 and 16.0 sit on either side of the phone's limit. The watch rows use versions below 16 to
  // show that this limit does not apply to them.
  const Case cases[] = {
      {ExtensionBuild::phone, {15, 5}, {}, {}},
      {ExtensionBuild::phone, {15, 9}, {}, {}},
      {ExtensionBuild::phone, {16, 0}, phoneMain, phoneSingle},
      {ExtensionBuild::phone, {18, 0}, phoneMain, phoneSingle},
      {ExtensionBuild::watch, {10, 0}, watch, watch},
      {ExtensionBuild::watch, {11, 0}, watch, watch},
  };
  for (const Case& test : cases) {
    const auto bundle = MyWidgetBundle(test.build).body(test.version);
    const QString where = QString("%1 %2").arg(
        test.build == ExtensionBuild::phone ? "phone" : "watch", test.version.toString());
    EXPECT_EQ(bundle[0].supportedFamilies, test.main) << where.toStdString();
    // Starts at 1 because index 0, the main widget, has its own expected list.
    for (int i = 1; i < bundle.size(); ++i) {
      EXPECT_EQ(bundle[i].supportedFamilies, test.single) << where.toStdString() << " " << i;
    }
  }
}

// The limit differs by build: version 10 is enough on the watch, while 16.4 is still too low on
// the phone. The phone's 17.0 check reads index 1, so a single-figure widget is covered as well.
TEST(MyWidgetBundleTest, ContentMarginsAreTurnedOffFromSeventeenOnThePhoneAndTenOnTheWatch) {
  EXPECT_FALSE(MyWidgetBundle(ExtensionBuild::phone).body({16, 4})[0].contentMarginsDisabled);
  EXPECT_TRUE(MyWidgetBundle(ExtensionBuild::phone).body({17, 0})[1].contentMarginsDisabled);
  EXPECT_TRUE(MyWidgetBundle(ExtensionBuild::watch).body({10, 0})[0].contentMarginsDisabled);
}

TEST(MyWidgetBundleTest, OnlyTheFourExactRawValuesMakeAStat) {
  for (VelmoraStat stat : VelmoraStats::all()) {
    EXPECT_EQ(VelmoraStats::fromRawValue(VelmoraStats::rawValue(stat)), stat);
  }
  // Near misses must fail: different capitals, a trailing space, or the main widget's kind, which
  // names no figure.
  for (const char* other : {"moneysaved", "MoneySaved", "", "Velmora! Main", "cigsAvoided "}) {
    EXPECT_EQ(VelmoraStats::fromRawValue(other), std::nullopt) << other;
  }
}

}  // namespace
