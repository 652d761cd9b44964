/*
 * Pins the Greek message table: plural choice, digit grouping, short units, quotation marks, line
 * breaks and the texts shared with English. Each test builds its own table directly, so locale
 * lookup plays no part here. Literals fix the Greek wording, and a second, English table serves
 * where the two must agree or differ.
 */
#include <gtest/gtest.h>

#include "common/generated/app_localizations_el.h"
#include "common/generated/app_localizations_en.h"

namespace {

struct ElPluralCase {
  qint64 count;
  const char* expected;
};

// Only 1 is "one" in Greek; 0 takes the other form.
const ElPluralCase kElTimeDayCases[] = {
    {0, "0 ημέρες"}, {1, "1 ημέρα"}, {2, "2 ημέρες"}, {21, "21 ημέρες"},
};

TEST(GreekMessagesTest, ZeroTakesTheOtherForm) {
  const AppLocalizationsEl el;
  // 21 is in the list because it ends in 1 yet takes the plural; a rule that looked at the last
  // digit would fail there.
  for (const ElPluralCase& c : kElTimeDayCases) {
    EXPECT_EQ(el.time_day(c.count), QString::fromUtf8(c.expected)) << c.count;
  }
  EXPECT_EQ(el.health_countdown_day(1), "Ημέρα");
  EXPECT_EQ(el.health_countdown_day(0), "Ημέρες");
}

TEST(GreekMessagesTest, TheFormattedCountGroupsWithDots) {
  const AppLocalizationsEl el;
  EXPECT_EQ(el.social_media_achievement_cigarettes(1500, "#tags", "@velmora"),
            "Ξεκλείδωσα ένα επίτευγμα στο @velmora! 🚭 Κατάφερα να αποφύγω 1.500 τσιγάρα 💪 #tags");
  // 1500 needs a single dot, so a seven-digit count is added to show that grouping repeats every
  // three digits.
  EXPECT_TRUE(el.social_media_achievement_cigarettes(1234567, "#tags", "@v").contains("1.234.567"));
  EXPECT_EQ(el.time_second(1500), "1500 δευτερόλεπτα") << "other counts stay ungrouped";
}

TEST(GreekMessagesTest, QuotedFormatsAndAbbreviations) {
  const AppLocalizationsEl el;
  EXPECT_EQ(el.heart_recovery_unit(), "παλμοί/λεπτό");
  EXPECT_EQ(el.time_two_values_together("2 ημέρες", "3 ώρες"), "2 ημέρες και 3 ώρες");
  EXPECT_EQ(el.date_time_human_format("1/5", "10:30"), "1/5 στις 10:30");
  EXPECT_EQ(el.date_time_achieved_human_format("1/5", "10:30"), "Επιτεύχθηκε στις 1/5 στις 10:30");
  EXPECT_TRUE(el.error_nick_cant_contain_character("#").contains("«#»"));
  EXPECT_EQ(el.time_ago_seconds_simple("5"), "5δ");
  EXPECT_EQ(el.time_ago_minutes_simple(5), "5λ");
  EXPECT_EQ(el.time_ago_hours_simple(5), "5ώρ");
  EXPECT_EQ(el.time_ago_days_simple(5), "5η");
  EXPECT_EQ(el.time_ago_years_simple(5), "5χ");
}

TEST(GreekMessagesTest, FourTextsEqualEnglishAndTheRewardTipLeavesTheProductOut) {
  const AppLocalizationsEl el;
  const AppLocalizationsEn en;
  // A literal pins the Greek text by itself, whereas a comparison with the English table follows
  // whatever English says.
  EXPECT_EQ(el.ach_cigs_5000_title(), "The incredible Hulk!");
  EXPECT_EQ(el.ach_saved_money_400_title(), "Boom shakalaka!");
  EXPECT_EQ(el.health_source_nhs(), en.health_source_nhs());
  EXPECT_EQ(el.ssb_form_email(), "Email");
  EXPECT_NE(el.create_user_email(), en.create_user_email());
  EXPECT_NE(el.type_email(), en.type_email());
  EXPECT_NE(el.ach_time_99_days_title(), en.ach_time_99_days_title());
  EXPECT_FALSE(el.tip_stay_strong_reward_yourself().contains("Velmora"));
  EXPECT_EQ(el.dialog_rate_text().count("Velmora"), 2);
}

TEST(GreekMessagesTest, QuestionsEndWithTheGreekQuestionMark) {
  const AppLocalizationsEl el;
  for (const QString& question : {el.global_are_you_sure(), el.ach_delete_desc(),
                                  el.wizard3_quitdate(), el.dictionary_hint_title()}) {
    // The mark is the ASCII semicolon. Unicode also has a separate Greek question mark that looks
    // the same, and a text ending in that one would fail because QString compares code units.
    EXPECT_TRUE(question.endsWith(';')) << question.toStdString();
    EXPECT_FALSE(question.contains('?'));
  }
  EXPECT_EQ(el.wizard_maths_your_first_month().count('\n'), 0);
  // Two breaks mean three lines on screen, while the text checked just above has to stay on one.
  EXPECT_EQ(el.wizard2_daily().count('\n'), 2);
}

}  // namespace
