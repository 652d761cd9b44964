/*
 * Pins the Spanish message table: plural choice for zero and millions, digit grouping, argument
 * places, texts that read as in English, and line breaks. Most tests use the table held by the
 * fixture; the last one asks lookupAppLocalizations for it with different countries. Expected
 * texts are literals, and no English table is built for comparison.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "common/generated/app_localizations.h"
#include "common/generated/app_localizations_es.h"

namespace {

const QString kEsTags = "#smokefree #quitsmoking #Velmora #healthjourney";

class SpanishMessagesTest : public testing::Test {
 protected:
  AppLocalizationsEs es;
};

// One row feeds two messages: timeDay holds the number with its noun, day the noun alone.
struct EsPluralCase {
  qint64 count;
  const char* timeDay;
  const char* day;
};

TEST_F(SpanishMessagesTest, ZeroAndMillionsTakeTheOtherForm) {
  // Unicode plural rules put exact millions in a "many" category for Spanish. The last row shows
  // that such a count still reads like any other plural.
  const EsPluralCase cases[] = {
      {0, "0 días", "días"},
      {1, "1 día", "día"},
      {2, "2 días", "días"},
      {1000000, "1000000 días", "días"},
  };
  for (const EsPluralCase& c : cases) {
    // Adds the count to the report of a failure in either check below, so neither needs a message
    // of its own.
    SCOPED_TRACE(c.count);
    EXPECT_EQ(es.time_day(c.count), QString::fromUtf8(c.timeDay));
    EXPECT_EQ(es.day(c.count), QString::fromUtf8(c.day));
  }
  EXPECT_EQ(es.admin_reports(1000000), "1000000 denuncias");
}

TEST_F(SpanishMessagesTest, TheCigarettesShareTextGroupsFourDigitsWithADot) {
  // Spanish number formats often leave four digits together, as in 1500. This text does set the
  // dot, so a formatter with that habit would fail here.
  EXPECT_EQ(es.social_media_achievement_cigarettes(1500, kEsTags, "@velmora"),
            "¡He desbloqueado un logro en @velmora! 🚭 He conseguido evitar 1.500 cigarrillos 💪 " +
                kEsTags);
  // With a count of 1 the words "mi primer cigarrillo" replace the number.
  EXPECT_EQ(es.social_media_achievement_cigarettes(1, kEsTags, "@velmora"),
            "¡He desbloqueado un logro en @velmora! 🚭 He conseguido evitar mi primer cigarrillo 💪 " +
                kEsTags);
  // Every other count is plain digits.
  EXPECT_EQ(es.time_second(1500), "1500 segundos");
  // The year arrives as a number too and must stay free of the dot.
  EXPECT_EQ(es.notification_happy_new_year_title(2026), "¡Feliz 2026 sin humo!");
}

TEST_F(SpanishMessagesTest, SentencesPutTheirArgumentsWhereSpanishNeedsThem) {
  EXPECT_EQ(es.date_time_human_format("1 de mayo", "10:30"), "1 de mayo a las 10:30");
  EXPECT_EQ(es.date_time_achieved_human_format("1 de mayo", "10:30"),
            "Conseguido el 1 de mayo a las 10:30");
  EXPECT_EQ(es.time_two_values_together("2 días", "3 horas"), "2 días y 3 horas");
  EXPECT_EQ(es.error_nick_cant_contain_character("#"),
            "El nombre de usuario no puede contener «#»");
  EXPECT_EQ(es.ach_saved_time_hours_placeholder(12), "12 horas de vida recuperadas");
  EXPECT_EQ(es.time_ago_years_simple(3), "3a");
  EXPECT_EQ(es.heart_recovery_unit(), "lpm");
  // The count is the last argument but comes first in the sentence, ahead of the account and the
  // tags.
  EXPECT_EQ(es.social_media_achievement_yearly_quit_time("#tags", "@velmora", 3),
            "¡Es mi aniversario sin fumar! 🎂 Llevo 3 años sin fumar con el apoyo de @velmora 🍰 "
            "#tags");
}

TEST_F(SpanishMessagesTest, TheNamedKeysKeepTheEnglishText) {
  EXPECT_EQ(es.ach_time_99_days_title(), "KA-CHI-CHEN");
  EXPECT_EQ(es.admin_reports_original(), "Original");
  EXPECT_EQ(es.community_section_title_chat(), "Chat");
  EXPECT_EQ(es.create_user_email(), "Email");
  EXPECT_EQ(es.ssb_form_email(), "Email");
  // The argument keeps plain single quotes here, unlike the guillemets in the nickname error.
  EXPECT_EQ(es.dictionary_error_unknown("x"), "Error 'x'");
  EXPECT_EQ(es.global_no(), "No");
  EXPECT_EQ(es.globals_error(), "Error");
  EXPECT_EQ(es.settings_widgets(), "Widgets");
  EXPECT_EQ(es.time_ago_seconds_simple("5"), "5s");
  EXPECT_EQ(es.time_ago_days_simple(3), "3d");
}

TEST_F(SpanishMessagesTest, QuestionsWrapOverTwoOrThreeLines) {
  // One break gives two lines and two breaks give three, so a changed number means the question
  // wraps differently.
  EXPECT_EQ(es.wizard2_daily().count('\n'), 1);
  EXPECT_EQ(es.wizard2_daily_present_tense().count('\n'), 1);
  EXPECT_EQ(es.buddies_empty_case_body().count('\n'), 2);
  EXPECT_TRUE(es.global_are_you_sure().startsWith("¿"));
}

TEST(SpanishLookupTest, EveryCountryGetsTheSpanishTable) {
  for (const char* country : {"", "ES", "MX"}) {
    const auto catalogue = lookupAppLocalizations(Locale{"es", "", country});
    // typeid reads the dynamic type behind the base interface. type_info cannot be copied, which
    // works here because EXPECT_EQ takes its operands by reference.
    EXPECT_EQ(typeid(*catalogue), typeid(AppLocalizationsEs)) << country;
    // The region is dropped from the name, so a Mexican locale also reports "es".
    EXPECT_EQ(catalogue->localeName(), "es");
  }
}

}  // namespace
