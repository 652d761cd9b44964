/*
 * Pins the English message table by comparing complete strings: which counts take the singular,
 * which text groups its digits, and how arguments map to places in a sentence. The tests call the
 * fixture's table directly, without a locale lookup.
 */
#include <gtest/gtest.h>

#include "common/generated/app_localizations_en.h"

namespace {

class EnglishMessagesTest : public testing::Test {
 protected:
  AppLocalizationsEn en;
};

TEST_F(EnglishMessagesTest, PluralsTakeTheOneFormOnlyForOne) {
  EXPECT_EQ(en.time_day(0), "0 days");
  EXPECT_EQ(en.time_day(1), "1 day");
  EXPECT_EQ(en.time_day(2), "2 days");
  // The singular belongs to the value 1 and not to its magnitude, so -1 reads "days".
  EXPECT_EQ(en.time_day(-1), "-1 days");
  EXPECT_EQ(en.day(-1), "days");
  EXPECT_EQ(en.day(1), "day");
  EXPECT_EQ(en.day(5), "days");
  EXPECT_EQ(en.admin_reports_reporter_messages(1), "Reported 1 message");
  EXPECT_EQ(en.admin_reports_reporter_messages(0), "Reported 0 messages");
  // This is 2^53 + 1, which a double cannot hold: a count that passed through floating point would
  // end in 992.
  EXPECT_EQ(en.time_year(9007199254740993), "9007199254740993 years");
}

TEST_F(EnglishMessagesTest, OnlyTheCigarettesShareTextGroupsItsCount) {
  const QString tags = "#smokefree #quitsmoking #Velmora #healthjourney";
  EXPECT_EQ(en.social_media_achievement_cigarettes(1, tags, "@velmora"),
            "I unlocked an achievement on @velmora! 🚭 I managed to avoid my first cigarette 💪 " + tags);
  EXPECT_EQ(en.social_media_achievement_cigarettes(1200, tags, "@velmora"),
            "I unlocked an achievement on @velmora! 🚭 I managed to avoid 1,200 cigarettes 💪 " + tags);
  EXPECT_EQ(en.time_second(1200), "1200 seconds");
  // A year is also passed as a number, and grouping would turn it into 2,025.
  EXPECT_EQ(en.notification_happy_new_year_title(2025), "Happy 2025 smoke-free!");
}

TEST_F(EnglishMessagesTest, ParameterOrderIsNotTextOrder) {
  // The text opens with the fourth argument, the date, and then uses the first, second, third,
  // fifth and sixth. The arguments are all strings, so the compiler would not notice a swap.
  EXPECT_EQ(en.share_stats_text("12", "days", "240", "May 1, 2024", "€60", "1 day"),
            "🎉 I've been smoke-free since May 1, 2024!\n💪 12 days smoke-free\n🚫 240 cigarettes "
            "avoided\n💰 €60 saved\n⏳ 1 day of my time back");
  // A count of 1 selects a sentence of its own, with "first" and "a year"; from the count 3 below,
  // the digit appears.
  EXPECT_EQ(en.social_media_achievement_yearly_quit_time("#tags", "@velmora", 1),
            "It's my first quit birthday! 🎂 It's been a year without smoking with the support of "
            "@velmora 🍰 #tags");
  EXPECT_EQ(en.social_media_achievement_yearly_quit_time("#tags", "@velmora", 3),
            "It's my quit birthday! 🎂 It's been 3 years without smoking with the support of "
            "@velmora 🍰 #tags");
  // Here the count stands between tags and account, while the yearly text takes it last.
  EXPECT_EQ(en.social_media_achievement_monthly_quit_time("#tags", 4, "@velmora"),
            "🎉 I've been 4 months without tobacco with the support of @velmora 🏆 #tags");
  EXPECT_EQ(en.ach_saved_time_hours_placeholder(12), "12 hours of life regained");
  EXPECT_EQ(en.date_time_achieved_human_format("May 1", "10:30"), "Achieved on May 1 at 10:30");
}

}  // namespace
