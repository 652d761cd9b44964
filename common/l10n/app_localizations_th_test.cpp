#include <gtest/gtest.h>

#include <functional>
#include <typeindex>

#include "common/generated/app_localizations_en.h"
#include "common/generated/app_localizations_th.h"

namespace {

class ThaiMessagesTest : public testing::Test {
 protected:
  AppLocalizationsTh th;
};

struct ThCountCase {
  const char* key;
  std::function<QString(const AppLocalizations&, qint64)> message;
  qint64 count;
  const char* expected;
};

void PrintTo(const ThCountCase& c, std::ostream* os) { *os << c.key << "(" << c.count << ")"; }

class ThaiPluralTest : public testing::TestWithParam<ThCountCase> {};

// Thai plural messages have only the other form, so 1 shows its number like any count.
TEST_P(ThaiPluralTest, EveryCountTakesTheOtherFormWithItsNumber) {
  const AppLocalizationsTh th;
  EXPECT_EQ(GetParam().message(th, GetParam().count), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ThaiPluralTest,
    testing::Values(ThCountCase{"time_day", &AppLocalizations::time_day, 1, "1 วัน"},
                    ThCountCase{"time_day", &AppLocalizations::time_day, 0, "0 วัน"},
                    ThCountCase{"time_day", &AppLocalizations::time_day, 1500, "1500 วัน"},
                    ThCountCase{"buddies_requests", &AppLocalizations::buddies_requests, 1, "1 คำขอ"},
                    ThCountCase{"buddies_requests", &AppLocalizations::buddies_requests, 0, "0 คำขอ"},
                    ThCountCase{"admin_reporters", &AppLocalizations::admin_reporters, 1, "ผู้รายงาน 1 คน"},
                    ThCountCase{"health_countdown_day", &AppLocalizations::health_countdown_day, 1, "วัน"},
                    ThCountCase{"health_countdown_day", &AppLocalizations::health_countdown_day, 9, "วัน"},
                    ThCountCase{"notifications_new_chat_mentions",
                                &AppLocalizations::notifications_new_chat_mentions, 1,
                                "การกล่าวถึง 1 รายการบน Velmora"}));

TEST_F(ThaiMessagesTest, TheCigarettesShareTextNamesOneAndGroupsLargeCounts) {
  const QString tags = "#smokefree #quitsmoking #Velmora #healthjourney";
  EXPECT_EQ(th.social_media_achievement_cigarettes(1, tags, "@velmora"),
            "ฉันปลดล็อกความสำเร็จใน @velmora! 🚭 ฉันหลีกเลี่ยงบุหรี่ได้ 1 มวน 💪 " + tags);
  EXPECT_EQ(th.social_media_achievement_cigarettes(1500, tags, "@velmora"),
            "ฉันปลดล็อกความสำเร็จใน @velmora! 🚭 ฉันหลีกเลี่ยงบุหรี่ได้ 1,500 มวน 💪 " + tags);
  EXPECT_EQ(th.social_media_achievement_daily_quit_time(1, "#tags", "@velmora"),
            "🎉 ฉันไม่สูบบุหรี่มา 1 วัน ด้วยแรงสนับสนุนจาก @velmora 🏆 #tags");
  EXPECT_EQ(th.social_media_achievement_yearly_quit_time("#tags", "@velmora", 1),
            "วันครบรอบการเลิกบุหรี่ของฉัน! 🎂 ไม่สูบบุหรี่มา 1 ปีแล้ว ด้วยแรงสนับสนุนจาก @velmora 🍰 #tags");
  EXPECT_EQ(th.notification_happy_new_year_title(2025), "สวัสดีปีใหม่ 2025 แบบปลอดบุหรี่!");
}

TEST_F(ThaiMessagesTest, CompactUnitsFollowTheNumberWithoutASpace) {
  EXPECT_EQ(th.time_ago_hours_simple(5), "5ชม.");
  EXPECT_EQ(th.time_ago_minutes_simple(12), "12น.");
  EXPECT_EQ(th.time_ago_seconds_simple("30"), "30วิ.");
  EXPECT_EQ(th.time_ago_days_simple(3), "3ว");
  EXPECT_EQ(th.time_ago_years_simple(2), "2ปี");
}

TEST_F(ThaiMessagesTest, ShareTextsKeepTheEnglishValueOrderAndEmoji) {
  EXPECT_EQ(th.share_stats_text("12", "วัน", "240", "1 พ.ค. 2567", "฿1,200", "1 วัน"),
            "🎉 ฉันปลอดบุหรี่ตั้งแต่ 1 พ.ค. 2567!\n💪 ปลอดบุหรี่ 12 วัน\n🚫 หลีกเลี่ยงบุหรี่ได้ 240 "
            "มวน\n💰 ประหยัดได้ ฿1,200\n⏳ ได้เวลากลับคืนมา 1 วัน");
  // The light bulb is followed by a zero-width space, as in English.
  EXPECT_EQ(th.social_media_tip("#tags", "@velmora", "ดื่มน้ำ"),
            QString::fromUtf16(u"💡\u200B เคล็ดลับเลิกบุหรี่จาก @velmora 🚭\n«ดื่มน้ำ» #tags"));
  EXPECT_TRUE(th.social_media_health("#tags", "หายใจโล่งขึ้น", "@velmora")
                  .contains(QString::fromUtf16(u"\U0001F9D1\u200D\u2695\uFE0F")));
  EXPECT_EQ(th.ssb_success_body("0800-1995"), "StopBewust จะโทรหาคุณภายในสามวันทำการจากหมายเลข *0800-1995*");
}

TEST_F(ThaiMessagesTest, OnlyTheNamedKeyKeepsTheEnglishText) {
  const AppLocalizationsEn en;
  EXPECT_EQ(th.ach_time_99_days_title(), en.ach_time_99_days_title());
  EXPECT_NE(th.health_source_nhs(), en.health_source_nhs());
  EXPECT_NE(th.ach_saved_money_400_title(), en.ach_saved_money_400_title());
  EXPECT_NE(th.heart_recovery_unit(), en.heart_recovery_unit());
  EXPECT_NE(th.faq(), en.faq());
}

TEST_F(ThaiMessagesTest, EveryThaiLocaleGetsTheThaiCatalogue) {
  for (const Locale& locale : {Locale{"th", "", ""}, Locale{"th", "", "TH"}}) {
    const auto catalogue = lookupAppLocalizations(locale);
    EXPECT_EQ(std::type_index(typeid(*catalogue)), std::type_index(typeid(AppLocalizationsTh)));
    EXPECT_EQ(catalogue->localeName(), "th");
  }
}

}  // namespace
