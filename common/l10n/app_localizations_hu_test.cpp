/*
 * Pins the Hungarian message table: nouns that stay singular after a number, endings attached to
 * arguments, digit grouping, short units and a set of fixed texts. The fixture's table serves
 * these tests, and a final one checks that a locale for Hungary resolves to the same class. Since
 * endings are part of the sentences, callers pass bare values such as "10:30" and get them back
 * with the ending attached.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "common/generated/app_localizations.h"
#include "common/generated/app_localizations_hu.h"

namespace {

const QString kHuTags = "#smokefree #quitsmoking #Velmora #healthjourney";

class HungarianMessagesTest : public testing::Test {
 protected:
  AppLocalizationsHu hu;
};

// timeYear holds the number with its noun, countdownYear the noun on its own, and the two follow
// different rules for the same count.
struct HuPluralCase {
  qint64 count;
  const char* timeYear;
  const char* countdownYear;
};

TEST_F(HungarianMessagesTest, CountsKeepTheSingularAfterTheNumber) {
  // After a number the noun stays "év" even for 2. Standing alone it does become "Évek", so the
  // second column is the one that reveals which plural form was picked.
  const HuPluralCase cases[] = {
      {0, "0 év", "Évek"},
      {1, "1 év", "Év"},
      {2, "2 év", "Évek"},
      {1000000, "1000000 év", "Évek"},
  };
  for (const HuPluralCase& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(hu.time_year(c.count), QString::fromUtf8(c.timeYear));
    EXPECT_EQ(hu.health_countdown_year(c.count), QString::fromUtf8(c.countdownYear));
  }
  EXPECT_EQ(hu.time_day(0), "0 nap");
  EXPECT_EQ(hu.health_countdown_month(1), "Hónap");
  EXPECT_EQ(hu.health_countdown_month(3), "Hónapok");
}

TEST_F(HungarianMessagesTest, CaseEndingsHangOnTheArgumentWithAHyphen) {
  EXPECT_EQ(hu.date_time_human_format("május 1.", "10:30"), "május 1., 10:30-kor");
  // A second time with another last digit shows that the ending "-kor" does not vary with the
  // argument.
  EXPECT_EQ(hu.date_time_human_format("május 1.", "9:05"), "május 1., 9:05-kor");
  EXPECT_EQ(hu.date_time_achieved_human_format("május 1.", "10:30"),
            "Elérve május 1. napon 10:30-kor");
  EXPECT_EQ(hu.live_session_notification_starts_at_body("Élő adás", "18:00"),
            "Élő adás 18:00-kor kezdődik");
  EXPECT_EQ(hu.notification_happy_new_year_title(2026), "Boldog, füstmentes 2026-et!");
  // The space in the amount belongs to the argument; the table adds just the hyphen and the "t".
  EXPECT_EQ(hu.social_media_achievement_money("#tags", "12 000 Ft", "@velmora"),
            "💰 Megspóroltam 12 000 Ft-t a leszokással @velmora támogatásával 💸 #tags");
  // The article is "a" or "az" depending on the sound that follows. As the account is not known in
  // advance, the text writes "a(z)" to cover both, and the device name below gets the same
  // treatment.
  EXPECT_EQ(hu.social_media_tip("#tags", "@velmora", "Igyál vizet"),
            "💡\u200B Leszokási tipp a(z) @velmora-tól 🚭\n„Igyál vizet” #tags");
  EXPECT_EQ(hu.heart_recovery_connect_button("Health Connect"), "Health Connect összekapcsolása");
  EXPECT_EQ(hu.manage_devices_log_out_specific_device_body("Pixel 8"),
            "Biztosan kijelentkezel a(z) Pixel 8 eszközről?");
}

TEST_F(HungarianMessagesTest, TheCigarettesCountIsGroupedWithANoBreakSpace) {
  // The separator is U+00A0, written as an escape because it looks like an ordinary space.
  EXPECT_EQ(hu.social_media_achievement_cigarettes(1500, kHuTags, "@velmora"),
            "Új eredményt értem el a(z) @velmora-ban! 🚭 Sikerült elkerülnöm 1\u00A0500 cigarettát "
            "💪 " + kHuTags);
  // With 1 the sentence says "az első cigarettát", the first cigarette, and holds no number.
  EXPECT_EQ(hu.social_media_achievement_cigarettes(1, kHuTags, "@velmora"),
            "Új eredményt értem el a(z) @velmora-ban! 🚭 Sikerült elkerülnöm az első cigarettát "
            "💪 " + kHuTags);
}

TEST_F(HungarianMessagesTest, ShortUnitsUseHungarianLetters) {
  // The "m" is for seconds, másodperc, and not for minutes, which use "p" from perc.
  EXPECT_EQ(hu.time_ago_seconds_simple("5"), "5m");
  EXPECT_EQ(hu.time_ago_minutes_simple(5), "5p");
  EXPECT_EQ(hu.time_ago_hours_simple(5), "5ó");
  EXPECT_EQ(hu.time_ago_days_simple(5), "5n");
  EXPECT_EQ(hu.time_ago_years_simple(5), "5é");
}

TEST_F(HungarianMessagesTest, TheQuotedRowsHoldTheirHungarianText) {
  // This placeholder takes its count as text, the next one as a number.
  EXPECT_EQ(hu.ach_cigs_placeholder("42"), "Elkerült cigaretták: 42");
  EXPECT_EQ(hu.ach_saved_time_hours_placeholder(12), "Nyertél 12 órányi életet");
  EXPECT_EQ(hu.ach_time_40_title(), "Megmászom a Teidét!");
  // The number stands mid-sentence between asterisks, with the noun after it.
  EXPECT_EQ(hu.ssb_success_body("0800 1995"),
            "A StopBewust három munkanapon belül felhív a *0800 1995* számról");
  EXPECT_EQ(hu.error_nick_cant_contain_character("#"),
            "A felhasználónév nem tartalmazhatja ezt: „#”");
  EXPECT_EQ(hu.time_two_values_together("2 nap", "3 óra"), "2 nap és 3 óra");
  EXPECT_EQ(hu.heart_recovery_unit(), "ütés/perc");
  EXPECT_EQ(hu.global_start(), "Start");
  EXPECT_EQ(hu.ach_saved_money_400_title(), "Boom shakalaka!");
  EXPECT_EQ(hu.wizard_maths_your_first_month().count('\n'), 0);
}

TEST(HungarianLookupTest, HungaryGetsTheHungarianTable) {
  const auto catalogue = lookupAppLocalizations(Locale{"hu", "", "HU"});
  // Compares the dynamic type, which tells this table apart from another one that might report the
  // same locale name.
  EXPECT_EQ(typeid(*catalogue), typeid(AppLocalizationsHu));
  EXPECT_EQ(catalogue->localeName(), "hu");
}

}  // namespace
