/*
 * Pins chosen messages of the Italian catalogue to exact text, so a changed translation, plural
 * choice or number format fails here. The fixture holds the catalogue, and GoogleTest builds a new
 * fixture for each TEST_F, so no state passes between them. The last test goes through the locale
 * lookup instead, because it checks which catalogue a region receives.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "common/generated/app_localizations.h"
#include "common/generated/app_localizations_it.h"

namespace {

const QString kItTags = "#smokefree #quitsmoking #Velmora #healthjourney";

class ItalianMessagesTest : public testing::Test {
 protected:
  AppLocalizationsIt it;
};

struct ItPluralCase {
  qint64 count;
  const char* timeDay;
  const char* countdownDay;
};

// CLDR gives Italian a separate category for whole millions. The last row expects it to read like
// the other form, so 1000000 yields "giorni" just as 0 and 2 do, with no digit grouping.
TEST_F(ItalianMessagesTest, ZeroAndMillionsTakeTheOtherForm) {
  const ItPluralCase cases[] = {
      {0, "0 giorni", "Giorni"},
      {1, "1 giorno", "Giorno"},
      {2, "2 giorni", "Giorni"},
      {1000000, "1000000 giorni", "Giorni"},
  };
  for (const ItPluralCase& c : cases) {
    // Adds the count to a failure message, since the same two checks run for each row.
    SCOPED_TRACE(c.count);
    EXPECT_EQ(it.time_day(c.count), QString::fromUtf8(c.timeDay));
    EXPECT_EQ(it.health_countdown_day(c.count), QString::fromUtf8(c.countdownDay));
  }
}

TEST_F(ItalianMessagesTest, TheCigarettesCountIsGroupedWithADot) {
  EXPECT_EQ(it.social_media_achievement_cigarettes(1500, kItTags, "@velmora"),
            "Ho sbloccato un traguardo su @velmora! 🚭 Sono riuscito a evitare 1.500 sigarette 💪 " +
                kItTags);
  // A count of 1 selects a sentence about the first cigarette, which prints no digit at all.
  EXPECT_EQ(it.social_media_achievement_cigarettes(1, kItTags, "@velmora"),
            "Ho sbloccato un traguardo su @velmora! 🚭 Sono riuscito a evitare la mia prima "
            "sigaretta 💪 " + kItTags);
}

TEST_F(ItalianMessagesTest, TheQuotedRowsHoldTheirItalianText) {
  EXPECT_EQ(it.ach_saved_time_hours_placeholder(12), "Hai guadagnato 12 ore di vita");
  EXPECT_EQ(it.date_time_human_format("1 maggio", "10:30"), "1 maggio alle 10:30");
  EXPECT_EQ(it.date_time_achieved_human_format("1 maggio", "10:30"),
            "Ottenuto il 1 maggio alle 10:30");
  EXPECT_EQ(it.time_two_values_together("2 giorni", "3 ore"), "2 giorni e 3 ore");
  EXPECT_EQ(it.error_nick_cant_contain_character("#"), "Il nome utente non può contenere «#»");
  EXPECT_EQ(it.time_ago_days_simple(3), "3gg");
  EXPECT_EQ(it.time_ago_years_simple(3), "3a");
  EXPECT_EQ(it.wizard2_daily().count('\n'), 1);
}

TEST_F(ItalianMessagesTest, TheNamedKeysKeepTheEnglishText) {
  EXPECT_EQ(it.create_user_password(), "Password");
  EXPECT_EQ(it.mainscreen_help(), "Community");
  EXPECT_EQ(it.global_no(), "No");
  EXPECT_EQ(it.heart_recovery_unit(), "bpm");
  EXPECT_EQ(it.community_section_title_chat(), "Chat");
  EXPECT_EQ(it.time_ago_seconds_simple("5"), "5s");
}

TEST_F(ItalianMessagesTest, TheMountainAndTheRewardAreItalianOnes) {
  // Substring checks pin only the mountain's name and leave the rest of the title free to change.
  EXPECT_TRUE(it.ach_time_40_title().contains("Monte Bianco"));
  EXPECT_FALSE(it.ach_time_40_title().contains("Everest"));
  EXPECT_FALSE(it.tip_stay_strong_reward_yourself().contains("Velmora"));
}

TEST(ItalianLookupTest, SwitzerlandGetsTheItalianTable) {
  const auto catalogue = lookupAppLocalizations(Locale{"it", "", "CH"});
  // Dereferencing makes typeid report the dynamic type of the catalogue rather than the type the
  // lookup declares.
  EXPECT_EQ(typeid(*catalogue), typeid(AppLocalizationsIt));
  EXPECT_EQ(catalogue->localeName(), "it");
}

}  // namespace
