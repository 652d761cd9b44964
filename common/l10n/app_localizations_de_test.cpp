/*
 * Pins the German message table: which locales resolve to it, how a count picks singular or
 * plural, where arguments land in a sentence, and which texts match or differ from English. The
 * lookup test goes through lookupAppLocalizations and checks the concrete type it gets back, while
 * the other tests call a table held by the fixture. Whole strings are compared where word order or
 * spacing matters, fragments where a single word or mark is enough. The tests share no mutable
 * state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <typeindex>

#include "common/generated/app_localizations.h"
#include "common/generated/app_localizations_de.h"
#include "common/generated/app_localizations_en.h"

namespace {

// The texts receive their hashtags as an argument, so the product name in here comes from the
// caller and not from the table.
const QString kDeTags = "#smokefree #quitsmoking #Velmora #healthjourney";

// googletest builds a new fixture object for each TEST_F, so a test cannot see what another one
// did.
class GermanMessagesTest : public testing::Test {
 protected:
  AppLocalizationsDe de;
};

TEST(GermanLookupTest, EveryGermanSpeakingCountryGetsTheGermanTableNamedDe) {
  for (const char* country : {"", "DE", "AT", "CH"}) {
    const auto catalogue = lookupAppLocalizations(Locale{"de", "", country});
    // Dereferencing before typeid gives the dynamic type of the object rather than the type of the
    // pointer. The match is exact, so a subclass made for one country would fail here.
    EXPECT_EQ(std::type_index(typeid(*catalogue)), std::type_index(typeid(AppLocalizationsDe)))
        << country;
    // The name stays the bare language: AT yields "de", not a name with the country in it.
    EXPECT_EQ(catalogue->localeName(), "de") << country;
  }
  // The count of the share text follows the table's locale, not the device's Swiss one.
  EXPECT_EQ(lookupAppLocalizations(Locale{"de", "", "CH"})
                ->social_media_achievement_cigarettes(1500, kDeTags, "@velmora"),
            "Ich habe einen Erfolg auf @velmora freigeschaltet! 🚭 Ich habe 1.500 Zigaretten "
            "vermieden 💪 " + kDeTags);
}

TEST_F(GermanMessagesTest, ShortUnitsFollowTheCountWithoutABlank) {
  EXPECT_EQ(de.time_ago_hours_simple(5), "5S");
  // Seconds take text and the other units take a number, hence the quotes. Stunden and Sekunden
  // share the letter S, so this result equals the one for 5 hours.
  EXPECT_EQ(de.time_ago_seconds_simple("5"), "5S");
  EXPECT_EQ(de.time_ago_days_simple(3), "3T");
  EXPECT_EQ(de.time_ago_minutes_simple(7), "7M");
  EXPECT_EQ(de.time_ago_years_simple(2), "2J");
}

TEST_F(GermanMessagesTest, OneIsTheOnlyCountThatTakesTheOneForm) {
  // 0 and 1000000 sit beside 1 to show that the singular depends on the exact value. The million
  // also shows that these counts are written without grouping dots.
  const struct {
    qint64 count;
    const char* day;
    const char* requests;
  } cases[] = {
      {0, "0 Tage", "0 Anfragen"},
      {1, "1 Tag", "1 Anfrage"},
      {2, "2 Tage", "2 Anfragen"},
      {3, "3 Tage", "3 Anfragen"},
      {1000000, "1000000 Tage", "1000000 Anfragen"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(de.time_day(c.count), QString::fromUtf8(c.day)) << c.count;
    EXPECT_EQ(de.buddies_requests(c.count), QString::fromUtf8(c.requests)) << c.count;
  }
  // The count only selects the noun here; the number itself is left out of the text.
  EXPECT_EQ(de.health_countdown_hour(1), "Stunde");
  EXPECT_EQ(de.health_countdown_hour(5), "Stunden");
  // The inner calls yield "2 Tage" and "1 Stunde", and the outer one joins them without changing
  // either.
  EXPECT_EQ(de.time_two_values_together(de.time_day(2), de.time_hour(1)), "2 Tage und 1 Stunde");
}

TEST_F(GermanMessagesTest, TheSocialNetworksEntryAndTheRewardTipLeaveTheProductOut) {
  EXPECT_EQ(de.preferences_v3_social_velmora(), "Soziale Netzwerke");
  // An absence check would also pass on an empty text, so the next line requires a word that the
  // tip must contain.
  EXPECT_FALSE(de.tip_stay_strong_reward_yourself().contains("Velmora"));
  EXPECT_TRUE(de.tip_stay_strong_reward_yourself().contains("Monat"));
  EXPECT_EQ(de.dialog_rate_text().count("Velmora"), 2);
}

TEST_F(GermanMessagesTest, ArgumentsStandWhereGermanPutsThem) {
  // The parameters run tags, amount, account, but the sentence needs account, amount, tags. They
  // are passed as plain strings, so swapped arguments would compile and show up only in the text.
  EXPECT_EQ(de.social_media_achievement_money(kDeTags, "25 €", "@velmora"),
            "💰 Ich habe durch den Rauchstopp mit Unterstützung von @velmora 25 € gespart 💸 " +
                kDeTags);
  EXPECT_EQ(de.community_mute_user("anna"), "anna stummschalten");
  EXPECT_EQ(de.heart_recovery_connect_button("Health Connect"), "Health Connect verbinden");
  EXPECT_EQ(de.date_time_human_format("1. Mai", "10:30"), "Am 1. Mai um 10:30");
  EXPECT_EQ(de.date_time_achieved_human_format("1. Mai", "10:30"), "Am 1. Mai um 10:30 erreicht");
  EXPECT_EQ(de.error_nick_cant_contain_character("#"), "Der Benutzername darf kein „#“ enthalten");
  EXPECT_EQ(de.ach_saved_time_hours_placeholder(12), "Du hast 12 Stunden an Leben gewonnen");
  // The German verb closes the sentence after the number, so the check covers the words behind the
  // asterisks too.
  EXPECT_TRUE(de.ssb_success_body("0800 1995").endsWith("*0800 1995* aus an"));
}

TEST_F(GermanMessagesTest, ShareTextsEndWithTheirHashtags) {
  // For a count of 1 the digit disappears and the words "meine erste Zigarette" take its place.
  EXPECT_EQ(de.social_media_achievement_cigarettes(1, kDeTags, "@velmora"),
            "Ich habe einen Erfolg auf @velmora freigeschaltet! 🚭 Ich habe meine erste Zigarette "
            "vermieden 💪 " + kDeTags);
  EXPECT_EQ(de.social_media_stats("#Velmora #smokefree", "velmora.example", "12 Tage"),
            "So läuft mein Rauchstopp mit Velmora:\n\n12 Tage\n\nvelmora.example\n#Velmora #smokefree");
  EXPECT_TRUE(de.social_media_tip("#tags", "@velmora", "Trink Wasser").startsWith("💡 Ein Tipp"));
  EXPECT_TRUE(de.social_media_tip("#tags", "@velmora", "Trink Wasser").endsWith("«Trink Wasser» #tags"));
  // The count moves around in these signatures: first for days, second for months, third for
  // years.
  for (const QString& text :
       {de.social_media_achievement_daily_quit_time(3, kDeTags, "@velmora"),
        de.social_media_achievement_monthly_quit_time(kDeTags, 2, "@velmora"),
        de.social_media_achievement_yearly_quit_time(kDeTags, "@velmora", 1),
        de.social_media_achievement_time_saved(kDeTags, "@velmora", "2 Tage"),
        de.social_media_health(kDeTags, "Dein Puls ist normal", "@velmora")}) {
    // The space is part of the check, so a text that runs straight into its hashtags fails.
    EXPECT_TRUE(text.endsWith(" " + kDeTags)) << text.toStdString();
    EXPECT_TRUE(text.contains("@velmora")) << text.toStdString();
  }
}

TEST_F(GermanMessagesTest, ExactlyTheListedTextsEqualEnglish) {
  const AppLocalizationsEn en;
  // Member pointers taken from the base class let one list run against both tables, with the call
  // reaching the override of the table passed in. Keys that are in neither list are not compared.
  const std::function<QString(const AppLocalizations&)> same[] = {
      &AppLocalizations::ach_cigs_10_title,          &AppLocalizations::ach_saved_time_60_min_title,
      &AppLocalizations::countdown_title,            &AppLocalizations::mainscreen_help,
      &AppLocalizations::dictionary_part_of_speech_phrase, &AppLocalizations::ssb_form_name,
      &AppLocalizations::community_section_title_chat, &AppLocalizations::settings_widgets,
  };
  for (const auto& text : same) EXPECT_EQ(text(de), text(en));
  // Neighbouring keys can differ in this respect: the label for a phrase matches English above,
  // the one for an article must not.
  const std::function<QString(const AppLocalizations&)> different[] = {
      &AppLocalizations::global_start, &AppLocalizations::course_module_start_button,
      &AppLocalizations::global_download, &AppLocalizations::create_user_email,
      &AppLocalizations::heart_recovery_unit, &AppLocalizations::dictionary_part_of_speech_article,
  };
  for (const auto& text : different) EXPECT_NE(text(de), text(en)) << text(de).toStdString();
}

}  // namespace
