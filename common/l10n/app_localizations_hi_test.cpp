/*
 * Pins the Hindi message table: zero as a singular, grouping by lakh and crore, a word order that
 * puts the account early, and the texts shared with English. Each test builds its own table
 * directly, without a locale lookup. Where a whole sentence is not fixed, the position of one part
 * relative to another is checked instead.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "common/generated/app_localizations_en.h"
#include "common/generated/app_localizations_hi.h"

namespace {

const QString kHiTags = "#smokefree #quitsmoking #Velmora #healthjourney";

struct HiPluralCase {
  qint64 count;
  const char* expected;
};

// 0 and 1 are "one" in Hindi.
const HiPluralCase kHiTimeHourCases[] = {
    {0, "0 घंटा"}, {1, "1 घंटा"}, {2, "2 घंटे"}, {11, "11 घंटे"}, {100, "100 घंटे"},
};

TEST(HindiMessagesTest, ZeroTakesTheOneForm) {
  const AppLocalizationsHi hi;
  // Hours serve for the table because their noun changes between the forms. The word for day stays
  // the same, so 0 and 7 days below could not show which form was chosen.
  for (const HiPluralCase& c : kHiTimeHourCases) {
    EXPECT_EQ(hi.time_hour(c.count), QString::fromUtf8(c.expected)) << c.count;
  }
  EXPECT_EQ(hi.time_month(0), "0 महीना");
  EXPECT_EQ(hi.time_day(0), "0 दिन");
  EXPECT_EQ(hi.time_day(7), "7 दिन");
  EXPECT_EQ(hi.health_countdown_hour(0), "घंटा");
}

TEST(HindiMessagesTest, ShareTextsNameTheAccountBeforeTheMoneyAndTheCount) {
  const AppLocalizationsHi hi;
  // The call passes the account last, but the sentence begins with it; the parameter order does
  // not follow the Hindi text.
  EXPECT_EQ(hi.social_media_achievement_money(kHiTags, "₹500", "@velmora"),
            "💰 @velmora के सहयोग से धूम्रपान छोड़कर मैंने ₹500 बचाए 💸 " + kHiTags);
  EXPECT_EQ(hi.social_media_achievement_daily_quit_time(5, kHiTags, "@velmora"),
            "🎉 @velmora के सहयोग से बिना तंबाकू के 5 दिन हो गए 🏆 " + kHiTags);
  for (const QString& text : {hi.social_media_achievement_monthly_quit_time(kHiTags, 4, "@velmora"),
                              hi.social_media_achievement_yearly_quit_time(kHiTags, "@velmora", 3)}) {
    // The pattern finds the 4 of the monthly text or the 3 of the yearly one, and the tags hold no
    // digits that could match. If the count were absent, indexOf would give -1 and the comparison
    // would fail, since no position is lower.
    EXPECT_LT(text.indexOf("@velmora"), text.indexOf(QRegularExpression("[34] "))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(kHiTags));
  }
  // The other share texts keep the English order of their arguments.
  const QString time = hi.social_media_achievement_time_saved(kHiTags, "@velmora", "2 दिन");
  // The time span comes after the account here as well, and a span that is absent fails in the
  // same way through -1.
  EXPECT_LT(time.indexOf("@velmora"), time.indexOf("2 दिन"));
  EXPECT_TRUE(time.endsWith(kHiTags));
}

TEST(HindiMessagesTest, TheFormattedCountGroupsInPairsAfterTheLastThree) {
  const AppLocalizationsHi hi;
  EXPECT_TRUE(hi.social_media_achievement_cigarettes(1500, kHiTags, "@v").contains("1,500"));
  // The last three digits form one group and the rest go in pairs: 567, then 34, then 12. The four
  // digits of 1500 look the same under either system, so the longer number is what proves the
  // rule.
  EXPECT_TRUE(hi.social_media_achievement_cigarettes(1234567, kHiTags, "@v").contains("12,34,567"));
  // The text for one cigarette writes no digit. The tags and account passed in contain no 1
  // either, so a match could come only from the sentence.
  EXPECT_FALSE(hi.social_media_achievement_cigarettes(1, kHiTags, "@v").contains("1 "));
}

TEST(HindiMessagesTest, QuotedFormatsAndTheKeysThatEqualEnglish) {
  const AppLocalizationsHi hi;
  const AppLocalizationsEn en;
  EXPECT_EQ(hi.heart_recovery_unit(), "धड़कन/मिनट");
  EXPECT_EQ(hi.time_two_values_together("1 दिन", "2 घंटे"), "1 दिन और 2 घंटे");
  EXPECT_EQ(hi.date_time_human_format("1 मई", "10:30"), "1 मई को 10:30 पर");
  EXPECT_EQ(hi.date_time_achieved_human_format("1 मई", "10:30"), "उपलब्धि 1 मई को 10:30 पर प्राप्त की गई");
  EXPECT_TRUE(hi.error_nick_cant_contain_character("#").contains("“#”"));
  EXPECT_EQ(hi.community_mute_user("sam"), "sam को म्यूट करें");
  EXPECT_EQ(hi.time_ago_minutes_simple(5), "5m");
  // Compared with the English table instead of a literal, so these four units must change together
  // in both languages. Minutes, just above, are fixed by their own text.
  EXPECT_EQ(hi.time_ago_seconds_simple("5"), en.time_ago_seconds_simple("5"));
  EXPECT_EQ(hi.time_ago_hours_simple(5), en.time_ago_hours_simple(5));
  EXPECT_EQ(hi.time_ago_days_simple(5), en.time_ago_days_simple(5));
  EXPECT_EQ(hi.time_ago_years_simple(5), en.time_ago_years_simple(5));
  EXPECT_EQ(hi.ach_time_99_days_title(), "KA-CHI-CHEN");
  EXPECT_EQ(hi.health_source_nhs(), en.health_source_nhs());
  // These two titles have their own Hindi text, unlike the one for 99 days.
  EXPECT_NE(hi.ach_saved_money_400_title(), en.ach_saved_money_400_title());
  EXPECT_NE(hi.ach_cigs_5000_title(), en.ach_cigs_5000_title());
}

TEST(HindiMessagesTest, TheQuitlineNumberIsFollowedByTheVerb) {
  const AppLocalizationsHi hi;
  const QString body = hi.ssb_success_body("0800");
  EXPECT_TRUE(body.contains("*0800*"));
  // Hindi puts the verb last, so words must follow the number; a text that stopped at the closing
  // asterisk would have lost its verb.
  EXPECT_FALSE(body.endsWith("*0800*"));
}

}  // namespace
