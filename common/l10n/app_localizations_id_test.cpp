/*
 * Pins the Indonesian message table: nouns that do not change with the count, a separate sentence
 * for exactly one, digit grouping, and a set of fixed texts. The fixture's table answers these
 * tests, and the last one looks the table up under both the current and the older language code.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "common/generated/app_localizations.h"
#include "common/generated/app_localizations_id.h"

namespace {

const QString kIdTags = "#smokefree #quitsmoking #Velmora #healthjourney";

class IndonesianMessagesTest : public testing::Test {
 protected:
  AppLocalizationsId id;
};

TEST_F(IndonesianMessagesTest, EveryCountIsOtherSoOnlyTheExactOneReachesTheOneForm) {
  // The braces hold ints that are widened to qint64 one by one. A value beyond the int range would
  // give the list mixed types, and the loop would no longer compile.
  for (const qint64 count : {0, 1, 2, 1000000}) {
    SCOPED_TRACE(count);
    // Expected texts are built from the plain digits, so the million also proves that no dot is
    // inserted.
    const QString n = QString::number(count);
    EXPECT_EQ(id.time_day(count), n + " hari");
    EXPECT_EQ(id.admin_reports(count), n + " laporan");
    EXPECT_EQ(id.admin_reports_reporter_messages(count), "Telah melaporkan " + n + " pesan");
    // The countdown leaves the number out, which makes the result identical for the four counts.
    EXPECT_EQ(id.health_countdown_day(count), "Hari");
  }
  // A count of 1 gets its own wording, "sehari penuh", a full day without a digit. Both 2 and 0
  // fall to the general sentence, so 0 reads "0 hari" and not as a first day.
  EXPECT_EQ(id.social_media_achievement_daily_quit_time(1, kIdTags, "@velmora"),
            "🎉 Saya sudah sehari penuh tanpa tembakau dengan dukungan @velmora 🏆 " + kIdTags);
  EXPECT_EQ(id.social_media_achievement_daily_quit_time(2, kIdTags, "@velmora"),
            "🎉 Saya sudah 2 hari tanpa tembakau dengan dukungan @velmora 🏆 " + kIdTags);
  EXPECT_EQ(id.social_media_achievement_daily_quit_time(0, kIdTags, "@velmora"),
            "🎉 Saya sudah 0 hari tanpa tembakau dengan dukungan @velmora 🏆 " + kIdTags);
}

TEST_F(IndonesianMessagesTest, TheCigarettesCountIsGroupedWithADot) {
  // This text sets the dot in 1.500, while the seconds below keep 1500 as plain digits.
  EXPECT_EQ(id.social_media_achievement_cigarettes(1500, kIdTags, "@velmora"),
            "Saya membuka pencapaian di @velmora! 🚭 Saya berhasil menghindari 1.500 batang rokok "
            "💪 " + kIdTags);
  EXPECT_EQ(id.time_second(1500), "1500 detik");
}

TEST_F(IndonesianMessagesTest, TheQuotedRowsHoldTheirIndonesianText) {
  EXPECT_EQ(id.ach_time_placeholder("40"), "Tidak merokok selama 40 hari");
  EXPECT_EQ(id.ach_saved_time_hours_placeholder(12), "Anda memenangkan 12 jam kehidupan");
  // The dot in "10.30" comes from the caller; the table inserts the time as it gets it.
  EXPECT_EQ(id.date_time_human_format("1 Mei", "10.30"), "1 Mei jam 10.30");
  EXPECT_EQ(id.date_time_achieved_human_format("1 Mei", "10.30"), "Dicapai pada 1 Mei jam 10.30");
  EXPECT_EQ(id.time_two_values_together("2 hari", "3 jam"), "2 hari dan 3 jam");
  EXPECT_EQ(id.error_nick_cant_contain_character("#"), "Nama pengguna tidak boleh berisi “#”");
  EXPECT_EQ(id.heart_recovery_unit(), "detak/menit");
  // The "d" is for detik, seconds. Days use "h" from hari, so these letters must not be read as
  // English ones.
  EXPECT_EQ(id.time_ago_seconds_simple("5"), "5d");
  EXPECT_EQ(id.time_ago_minutes_simple(5), "5m");
  EXPECT_EQ(id.time_ago_hours_simple(5), "5j");
  EXPECT_EQ(id.time_ago_days_simple(3), "3h");
  EXPECT_EQ(id.time_ago_years_simple(2), "2t");
  EXPECT_EQ(id.create_user_email(), "Email");
  EXPECT_EQ(id.wizard_maths_your_first_month().count('\n'), 0);
}

TEST(IndonesianLookupTest, TheOldLanguageCodeGetsTheIndonesianTable) {
  // "in" is the former code for Indonesian, which some platforms still report. Both codes must
  // lead to one class, which names itself "id".
  for (const char* language : {"id", "in"}) {
    const auto catalogue = lookupAppLocalizations(Locale{language, "", "ID"});
    EXPECT_EQ(typeid(*catalogue), typeid(AppLocalizationsId)) << language;
    EXPECT_EQ(catalogue->localeName(), "id");
  }
}

}  // namespace
