#include <gtest/gtest.h>

#include "common/generated/app_localizations.h"
#include "common/generated/app_localizations_ar.h"
#include "common/generated/app_localizations_en.h"

namespace {

const QString kArTags = "#smokefree #quitsmoking #Velmora #healthjourney";

struct ArPluralCase {
  qint64 count;
  const char* expected;
};

// Zero, one, two, few (3-10 mod 100), many (11-99 mod 100) and other; only exactly 2 is dual.
const ArPluralCase kArTimeDayCases[] = {
    {0, "0 يوم"},      {1, "1 يوم"},      {2, "يومان"},       {3, "3 أيام"},
    {10, "10 أيام"},   {11, "11 يومًا"},  {99, "99 يومًا"},   {100, "100 يوم"},
    {101, "101 يوم"},  {102, "102 يوم"},  {103, "103 أيام"},  {111, "111 يومًا"},
};

TEST(ArabicMessagesTest, TimeDayTakesAllSixFormsByTheArabicRules) {
  const AppLocalizationsAr ar;
  for (const ArPluralCase& c : kArTimeDayCases) {
    EXPECT_EQ(ar.time_day(c.count), QString::fromUtf8(c.expected)) << c.count;
  }
}

TEST(ArabicMessagesTest, DualFormsSpellTheQuantityOutWhileModerationCountersKeepIt) {
  const AppLocalizationsAr ar;
  EXPECT_EQ(ar.buddies_requests(2), "طلبان");
  EXPECT_EQ(ar.time_hour(2), "ساعتان");
  EXPECT_EQ(ar.notifications_new_chat_mentions(1), "إشارة واحدة على Velmora");
  EXPECT_EQ(ar.notifications_new_chat_mentions(2), "إشارتان على Velmora");
  EXPECT_EQ(ar.notifications_new_chat_mentions(5), "5 إشارات على Velmora");
  EXPECT_EQ(ar.health_countdown_day(1), "يوم");
  EXPECT_EQ(ar.health_countdown_day(2), "يومان");
  EXPECT_EQ(ar.health_countdown_day(7), "أيام");
  EXPECT_EQ(ar.health_countdown_day(0), "أيام");
  EXPECT_TRUE(ar.admin_reports(2).startsWith("2 ")) << ar.admin_reports(2).toStdString();
  EXPECT_TRUE(ar.admin_reports_reporter_messages(2).contains("2"));
}

TEST(ArabicMessagesTest, CigaretteShareTextSpellsOneAndTwoAndGroupsLargeCounts) {
  const AppLocalizationsAr ar;
  for (qint64 count : {1, 2}) {
    const QString text = ar.social_media_achievement_cigarettes(count, kArTags, "@velmora");
    EXPECT_FALSE(text.contains(QString::number(count))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(kArTags));
    EXPECT_TRUE(text.contains("@velmora"));
  }
  EXPECT_EQ(ar.social_media_achievement_cigarettes(1500, kArTags, "@velmora"),
            "فتحت إنجازًا على @velmora! 🚭 تمكنت من تجنّب 1,500 سيجارة 💪 " + kArTags);
  EXPECT_TRUE(ar.social_media_achievement_cigarettes(1234567, kArTags, "@v").contains("1,234,567"));
  EXPECT_TRUE(ar.social_media_achievement_cigarettes(5, kArTags, "@v").contains("5 سجائر"));
}

TEST(ArabicMessagesTest, AnEgyptianDeviceGetsTheArabicTableWithLatinDigits) {
  const auto catalogue = lookupAppLocalizations(Locale{"ar", "", "EG"});
  EXPECT_EQ(catalogue->localeName(), "ar");
  const QString text = catalogue->social_media_achievement_cigarettes(1500, kArTags, "@velmora");
  EXPECT_TRUE(text.contains("1,500")) << text.toStdString();
  EXPECT_FALSE(text.contains("١")) << "no Arabic-Indic digits";
  EXPECT_EQ(catalogue->time_day(11), "11 يومًا");
}

TEST(ArabicMessagesTest, QuotedFormatsAndUnits) {
  const AppLocalizationsAr ar;
  EXPECT_EQ(ar.heart_recovery_unit(), "نبضة/دقيقة");
  EXPECT_EQ(ar.time_two_values_together(ar.time_day(2), ar.time_hour(3)), "يومان و 3 ساعات");
  EXPECT_EQ(ar.date_time_human_format("5/1", "10:30"), "5/1 الساعة 10:30");
  EXPECT_EQ(ar.date_time_achieved_human_format("5/1", "10:30"), "تم تحقيقه في 5/1 الساعة 10:30");
  EXPECT_TRUE(ar.error_nick_cant_contain_character("#").contains("«#»"));
  EXPECT_EQ(ar.time_ago_seconds_simple("5"), "5 ثانية");
  EXPECT_EQ(ar.time_ago_minutes_simple(5), "5 دقيقة");
  EXPECT_EQ(ar.time_ago_hours_simple(5), "5 ساعة");
  EXPECT_EQ(ar.time_ago_days_simple(5), "5 يوم");
  EXPECT_EQ(ar.time_ago_years_simple(5), "5 سنة");
  EXPECT_EQ(ar.community_mute_user_done("sam"), "تم كتم sam");
  EXPECT_EQ(ar.ach_saved_time_hours_placeholder(12), "استعدت 12 ساعة من حياتك");
}

TEST(ArabicMessagesTest, OnlyTheNhsNameEqualsEnglishAmongTheKeysEnglishMightLeak) {
  const AppLocalizationsAr ar;
  const AppLocalizationsEn en;
  EXPECT_EQ(ar.health_source_nhs(), en.health_source_nhs());
  EXPECT_NE(ar.ach_saved_money_400_title(), en.ach_saved_money_400_title());
  EXPECT_NE(ar.ach_cigs_5000_title(), en.ach_cigs_5000_title());
  EXPECT_NE(ar.ach_time_99_days_title(), en.ach_time_99_days_title());
  EXPECT_NE(ar.ssb_form_email(), en.ssb_form_email());
  EXPECT_NE(ar.time_ago_minutes_simple(5), en.time_ago_minutes_simple(5));
}

TEST(ArabicMessagesTest, ShareTextsKeepTheEnglishArgumentOrderAndEndWithTheTags) {
  const AppLocalizationsAr ar;
  EXPECT_EQ(ar.social_media_achievement_money(kArTags, "€60", "@velmora"),
            "💰 ادّخرت €60 بالإقلاع عن التدخين بدعم من @velmora 💸 " + kArTags);
  EXPECT_EQ(ar.social_media_achievement_yearly_quit_time(kArTags, "@velmora", 2),
            "إنها ذكرى إقلاعي! 🎂 مضت سنتان دون تدخين بدعم من @velmora 🍰 " + kArTags);
  EXPECT_EQ(ar.social_media_stats("#tags", "velmora.example", "12 يومًا"),
            "هذه رحلة إقلاعي مع Velmora:\n\n12 يومًا\n\nvelmora.example\n#tags");
  EXPECT_TRUE(ar.social_media_tip("#tags", "@velmora", "tip").startsWith("💡\u200B "));
  EXPECT_TRUE(ar.social_media_tip("#tags", "@velmora", "tip").endsWith("«tip» #tags"));
  EXPECT_TRUE(ar.ssb_success_body("0800").endsWith("*0800*"));
  EXPECT_EQ(ar.dialog_rate_text().count("Velmora"), 2);
}

TEST(ArabicMessagesTest, HeadingsBreakWhereTheArabicWordingDoes) {
  const AppLocalizationsAr ar;
  EXPECT_EQ(ar.wizard2_daily().count('\n'), 1);
  EXPECT_EQ(ar.wizard_maths_your_first_month().count('\n'), 0);
  EXPECT_EQ(ar.buddies_empty_case_body().count('\n'), 0);
  EXPECT_EQ(ar.create_user_i_accept_the_tos().count('*'), 4);
}

}  // namespace
