/*
 * Pins the Hebrew message table: the separate form for two, the lookup under the older language
 * code, quotation marks and short units, and the texts shared with English. Apart from the lookup
 * test, each test creates the table itself. An editor may display these right-to-left strings in
 * another order than they are stored, and the comparison goes by the stored order.
 */
#include <gtest/gtest.h>

#include "common/generated/app_localizations.h"
#include "common/generated/app_localizations_en.h"
#include "common/generated/app_localizations_he.h"

namespace {

struct HePluralCase {
  qint64 count;
  const char* expected;
};

// One, two and other: Hebrew has no "many", so 10, 20 and 100 take the other form, as does 0.
const HePluralCase kHeTimeDayCases[] = {
    {0, "0 ימים"}, {1, "1 יום"},     {2, "יומיים"},     {3, "3 ימים"},
    {10, "10 ימים"}, {20, "20 ימים"}, {100, "100 ימים"}, {102, "102 ימים"},
};

TEST(HebrewMessagesTest, TimeDayTakesOneTwoAndOther) {
  const AppLocalizationsHe he;
  // For 2 the expected word is a dual that already means two days, so it has no digit. 102 ends in
  // 2 but still takes the ordinary plural with its number.
  for (const HePluralCase& c : kHeTimeDayCases) {
    EXPECT_EQ(he.time_day(c.count), QString::fromUtf8(c.expected)) << c.count;
  }
}

TEST(HebrewMessagesTest, OnlyTheDualNounsLeaveTheCountOut) {
  const AppLocalizationsHe he;
  EXPECT_EQ(he.time_hour(2), "שעתיים");
  EXPECT_EQ(he.time_month(2), "חודשיים");
  EXPECT_EQ(he.time_year(2), "שנתיים");
  // Without a dual noun the two form is the other form.
  EXPECT_EQ(he.time_minute(2), "2 דקות");
  EXPECT_EQ(he.time_second(2), "2 שניות");
  // Builds the expected text from the message for 5 by swapping the digit, which proves that both
  // counts use the same words. replace changes each 5 it finds, so the message must not contain
  // another one.
  EXPECT_EQ(he.buddies_requests(2), he.buddies_requests(5).replace("5", "2"));
  // Here 1 is written as a word after the noun, whereas time_day(1) keeps the digit.
  EXPECT_EQ(he.notifications_new_chat_mentions(1), "אזכור אחד ב-Velmora");
  EXPECT_EQ(he.notifications_new_chat_mentions(2), "2 אזכורים ב-Velmora");
  // The dual has no digit and the second value starts with one, so the joining prefix is set off
  // by a hyphen before the 3.
  EXPECT_EQ(he.time_two_values_together(he.time_day(2), he.time_hour(3)), "יומיים ו-3 שעות");
}

TEST(HebrewMessagesTest, TheFormerLanguageCodeGetsTheHebrewTable) {
  // "iw" is the former code for Hebrew, which some platforms still report. The result answers with
  // the current code "he".
  const auto catalogue = lookupAppLocalizations(Locale{"iw", "", "IL"});
  EXPECT_EQ(catalogue->localeName(), "he");
  EXPECT_EQ(catalogue->time_day(20), "20 ימים");
  // Seven digits need two commas, so a single separator would not pass.
  EXPECT_TRUE(catalogue->social_media_achievement_cigarettes(1234567, "#t", "@v").contains("1,234,567"));
}

TEST(HebrewMessagesTest, QuotedFormatsAndAbbreviations) {
  const AppLocalizationsHe he;
  EXPECT_EQ(he.heart_recovery_unit(), "פעימות/דקה");
  EXPECT_EQ(he.date_time_human_format("1.5", "10:30"), "1.5 בשעה 10:30");
  EXPECT_EQ(he.date_time_achieved_human_format("1.5", "10:30"), "הושג בתאריך 1.5 בשעה 10:30");
  EXPECT_TRUE(he.error_nick_cant_contain_character("#").contains("„#”"));
  EXPECT_EQ(he.time_ago_seconds_simple("5"), "5שנ'");
  EXPECT_EQ(he.time_ago_minutes_simple(5), "5ד");
  EXPECT_EQ(he.time_ago_hours_simple(3), "3ש");
  EXPECT_EQ(he.time_ago_days_simple(3), "3י");
  // Years and hours share their letter, so this equals the result for 3 hours two lines above.
  EXPECT_EQ(he.time_ago_years_simple(3), "3ש");
}

TEST(HebrewMessagesTest, TwoTitlesEqualEnglish) {
  const AppLocalizationsHe he;
  const AppLocalizationsEn en;
  // Fixed by a literal, while the next line compares with the English table and would follow a
  // change there.
  EXPECT_EQ(he.ach_saved_money_400_title(), "Boom shakalaka!");
  EXPECT_EQ(he.health_source_nhs(), en.health_source_nhs());
  EXPECT_NE(he.ach_cigs_5000_title(), en.ach_cigs_5000_title());
  EXPECT_NE(he.ach_time_99_days_title(), en.ach_time_99_days_title());
  EXPECT_NE(he.ssb_form_email(), en.ssb_form_email());
}

TEST(HebrewMessagesTest, ShareTextsKeepTheEnglishArgumentOrderAndMarkup) {
  const AppLocalizationsHe he;
  EXPECT_EQ(he.social_media_achievement_money("#tags", "₪60", "@velmora"),
            "💰 חסכתי ₪60 כשנגמלתי מעישון בתמיכת @velmora 💸 #tags");
  EXPECT_EQ(he.social_media_achievement_daily_quit_time(1, "#tags", "@velmora"),
            "🎉 עבר עליי יום שלם בלי טבק בתמיכת @velmora 🏆 #tags");
  // The number in its asterisks must close the text, so nothing may be added behind it.
  EXPECT_TRUE(he.ssb_success_body("0800").endsWith("*0800*"));
  // Four asterisks make two marked passages; losing one would leave a pair open.
  EXPECT_EQ(he.create_user_i_accept_the_tos().count('*'), 4);
  EXPECT_EQ(he.wizard2_daily().count('\n'), 1);
  EXPECT_EQ(he.wizard2_daily_present_tense().count('\n'), 1);
  EXPECT_EQ(he.wizard3_quitdate().count('\n'), 0);
  EXPECT_EQ(he.wizard_maths_your_first_month().count('\n'), 0);
}

}  // namespace
