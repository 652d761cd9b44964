/*
 * Runs HostOptions::parse on argument lists and checks the options it fills in, its defaults and
 * the messages of its refusals. No plug-in is loaded: the paths are compared as text.
 */
#include "widget_extension/host/host_options.h"

#include <gtest/gtest.h>

namespace {

// Puts a program name first, as QCommandLineParser skips the first argument, and lends parse a
// string for its message when the test passes none, since a refusal writes through the pointer.
std::optional<HostOptions> parsed(const QStringList& arguments, QString* error = nullptr) {
  QString ignored;
  return HostOptions::parse(QStringList{"velmora-widget-host"} + arguments, "default.so",
                            error ? error : &ignored);
}

TEST(HostOptionsTest, ReadsPlacementsSystemScaleAndModes) {
  const auto options = parsed({"--widget", "Velmora! Main:systemMedium", "--widget",
                               "cigsAvoided:accessoryInline", "--system-version", "15.5", "--scale",
                               "2", "--accented", "--once", "--extension", "watch.so"});
  ASSERT_TRUE(options);
  // Compared as a list, so the order on the command line counts too.
  EXPECT_EQ(options->placements,
            (QList<WidgetPlacement>{{"Velmora! Main", WidgetFamily::systemMedium},
                                    {"cigsAvoided", WidgetFamily::accessoryInline}}));
  EXPECT_EQ(options->systemVersion, (SystemVersion{15, 5}));
  EXPECT_EQ(options->displayScale, 2.0);
  EXPECT_TRUE(options->accented);
  EXPECT_TRUE(options->once);
  EXPECT_EQ(options->pluginPath, "watch.so");
}

TEST(HostOptionsTest, DefaultsToEveryPlacementOnTheNewestSystemAtThreeTimes) {
  const auto options = parsed({});
  ASSERT_TRUE(options);
  EXPECT_TRUE(options->placements.isEmpty());
  EXPECT_EQ(options->systemVersion, std::nullopt);
  EXPECT_EQ(options->displayScale, 3.0);
  EXPECT_FALSE(options->accented);
  EXPECT_FALSE(options->once);
  EXPECT_EQ(options->pluginPath, "default.so");
  EXPECT_EQ(HostOptions::newestSystem(WidgetPlatform::phone), (SystemVersion{18, 0}));
  EXPECT_EQ(HostOptions::lowestSystem(WidgetPlatform::watch), (SystemVersion{10, 0}));
}

TEST(HostOptionsTest, RefusesWhatItCannotUseAndSaysWhy) {
  // Pairs arguments with a piece of the message that must come back. "cigsAvoided:huge" expects a
  // family name, which shows that the message lists the known families; ":systemSmall" fails for
  // its empty kind although its family is known.
  const std::pair<QStringList, QString> cases[] = {
      {{"--scale", "40"}, "--scale"},
      {{"--scale", "0"}, "--scale"},
      {{"--scale", "nan"}, "--scale"},
      {{"--system-version", "latest"}, "--system-version"},
      {{"--widget", "cigsAvoided"}, "--widget"},
      {{"--widget", "cigsAvoided:huge"}, "accessoryCorner"},
      {{"--widget", ":systemSmall"}, "--widget"},
      {{"--bogus"}, "bogus"},
  };
  for (const auto& [arguments, said] : cases) {
    QString error;
    EXPECT_FALSE(parsed(arguments, &error)) << arguments.join(' ').toStdString();
    EXPECT_TRUE(error.contains(said)) << error.toStdString();
  }
  // A lone major version gets the minor 0; a third part makes the version unreadable.
  EXPECT_EQ(SystemVersion::parse("18"), (SystemVersion{18, 0}));
  EXPECT_EQ(SystemVersion::parse("17.2.1"), std::nullopt);
}

}  // namespace
