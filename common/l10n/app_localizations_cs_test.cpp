#include <gtest/gtest.h>

#include <functional>

#include "common/generated/app_localizations.h"
#include "common/generated/app_localizations_cs.h"
#include "common/generated/app_localizations_en.h"

namespace {

const QString kCsTags = "#smokefree #quitsmoking #Velmora #healthjourney";

class CzechMessagesTest : public testing::Test {
 protected:
  AppLocalizationsCs cs;
};

struct CsPluralCase {
  qint64 count;
  const char* day;
  const char* hourLabel;
};

TEST_F(CzechMessagesTest, TwoToFourTakeTheFewFormAndEverythingElseButOneTakesOther) {
  const CsPluralCase cases[] = {
      {0, "0 dní", "Hodin"},  {1, "1 den", "Hodina"},   {2, "2 dny", "Hodiny"},
      {3, "3 dny", "Hodiny"}, {4, "4 dny", "Hodiny"},   {5, "5 dní", "Hodin"},
      {11, "11 dní", "Hodin"}, {22, "22 dní", "Hodin"}, {1000000, "1000000 dní", "Hodin"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cs.time_day(c.count), QString::fromUtf8(c.day)) << c.count;
    EXPECT_EQ(cs.health_countdown_hour(c.count), QString::fromUtf8(c.hourLabel)) << c.count;
  }
  EXPECT_EQ(cs.time_two_values_together(cs.time_day(2), cs.time_hour(3)), "2 dny a 3 hodiny");
  EXPECT_EQ(cs.time_year(4), "4 roky");
  EXPECT_EQ(cs.time_year(5), "5 let");
}

TEST_F(CzechMessagesTest, TheCigaretteCountIsGroupedWithANoBreakSpace) {
  EXPECT_EQ(cs.social_media_achievement_cigarettes(1500, kCsTags, "@velmora"),
            "Mám nový úspěch na @velmora! 🚭 Už 1\u00A0500 nevykouřených cigaret 💪 " + kCsTags);
  EXPECT_TRUE(cs.social_media_achievement_cigarettes(1234567, kCsTags, "@velmora")
                  .contains("1\u00A0234\u00A0567 nevykouřených"));
  EXPECT_TRUE(cs.social_media_achievement_cigarettes(3, kCsTags, "@velmora")
                  .contains("Už 3 nevykouřené cigarety"));
  const QString first = cs.social_media_achievement_cigarettes(1, kCsTags, "@velmora");
  EXPECT_TRUE(first.contains("první nevykouřená cigareta"));
  EXPECT_FALSE(first.left(first.size() - kCsTags.size()).contains('1'));
  // Only the share text groups; other counts are plain digits.
  EXPECT_EQ(cs.time_second(1500), "1500 sekund");
}

TEST_F(CzechMessagesTest, TheAccountComesBeforeTheMoneySaved) {
  EXPECT_EQ(cs.social_media_achievement_money(kCsTags, "500 Kč", "@velmora"),
            "💰 Podařilo se mi díky odvykání kouření s podporou @velmora ušetřit 500 Kč 💸 " +
                kCsTags);
}

TEST_F(CzechMessagesTest, StatsShareWritesLabelsBeforeTheValues) {
  EXPECT_EQ(cs.share_stats_text("12", "dní", "240", "1. května 2024", "600 Kč", "1 den"),
            "🎉 Nekouřím od 1. května 2024!\n💪 12 dní bez kouření\n🚫 Vynechané cigarety: 240\n"
            "💰 Ušetřeno: 600 Kč\n⏳ Získaný čas: 1 den");
}

TEST_F(CzechMessagesTest, FormatsAndQuotationMarks) {
  EXPECT_EQ(cs.date_time_human_format("1. 5.", "10:30"), "1. 5. v 10:30");
  EXPECT_EQ(cs.date_time_achieved_human_format("1. 5.", "10:30"), "Dosaženo dne 1. 5. v 10:30");
  EXPECT_EQ(cs.error_nick_cant_contain_character("#"),
            "Uživatelské jméno nesmí obsahovat „#“");
  EXPECT_EQ(cs.ach_saved_time_hours_placeholder(12), "Získáno 12 hodin života");
  EXPECT_EQ(cs.time_ago_years_simple(2), "2r");
  EXPECT_EQ(cs.heart_recovery_unit(), "tepů/min");
  EXPECT_EQ(cs.emoji_empty_favs().count('\n'), 2);
  EXPECT_FALSE(cs.wizard2_box().contains('\n'));
}

TEST_F(CzechMessagesTest, ExactlyTheListedTextsEqualEnglish) {
  const AppLocalizationsEn en;
  const std::function<QString(const AppLocalizations&)> same[] = {
      &AppLocalizations::ach_saved_money_400_title, &AppLocalizations::community_section_title_chat,
      &AppLocalizations::health_source_nhs,
  };
  for (const auto& text : same) EXPECT_EQ(text(cs), text(en));
  EXPECT_EQ(cs.time_ago_hours_simple(5), en.time_ago_hours_simple(5));
  EXPECT_EQ(cs.time_ago_seconds_simple("5"), en.time_ago_seconds_simple("5"));
  const std::function<QString(const AppLocalizations&)> different[] = {
      &AppLocalizations::ach_time_99_days_title, &AppLocalizations::admin_reports_original,
      &AppLocalizations::settings_widgets,        &AppLocalizations::heart_recovery_unit,
  };
  for (const auto& text : different) EXPECT_NE(text(cs), text(en)) << text(cs).toStdString();
}

}  // namespace
