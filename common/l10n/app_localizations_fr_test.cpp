/*
 * Pins the French message table: zero counted as singular, millions, digit grouping, no-break
 * spaces, argument places and line breaks. The fixture supplies the table for most tests, and the
 * last one reaches it through lookupAppLocalizations with a Canadian locale. Invisible characters
 * are written as escapes in the expected strings, since a plain space would look the same in an
 * editor and still fail the comparison.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "common/generated/app_localizations.h"
#include "common/generated/app_localizations_fr.h"

namespace {

const QString kFrTags = "#smokefree #quitsmoking #Velmora #healthjourney";

class FrenchMessagesTest : public testing::Test {
 protected:
  AppLocalizationsFr fr;
};

// Both texts include the number. Two different messages are checked per row, so the rule is not
// tied to one noun.
struct FrPluralCase {
  qint64 count;
  const char* timeDay;
  const char* reports;
};

TEST_F(FrenchMessagesTest, ZeroIsOneAndMillionsAreMany) {
  // French uses the singular for 0 as well as 1, so the plural begins at 2 in this table.
  const FrPluralCase cases[] = {
      {0, "0 jour", "0 signalement"},
      {1, "1 jour", "1 signalement"},
      {2, "2 jours", "2 signalements"},
      // Many falls back to other where a message has no many form.
      {1000000, "1000000 jours", "1000000 signalements"},
      {2000000, "2000000 jours", "2000000 signalements"},
  };
  for (const FrPluralCase& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(fr.time_day(c.count), QString::fromUtf8(c.timeDay));
    EXPECT_EQ(fr.admin_reports(c.count), QString::fromUtf8(c.reports));
  }
  // "mois" is spelled alike in singular and plural, so this row shows only that no extra ending is
  // added.
  EXPECT_EQ(fr.time_month(2), "2 mois");
  EXPECT_EQ(fr.time_year(1), "1 an");
  // The plural uses another word, "années" in place of "ans", so it cannot be derived from the
  // singular by adding a letter.
  EXPECT_EQ(fr.time_year(2), "2 années");
}

TEST_F(FrenchMessagesTest, ShareTextsTakeTheirOneFormAtZero) {
  // The form for one leaves the number out, and 0 selects that form. A count of 0 therefore reads
  // as the first cigarette, and likewise as one whole day, one month and one year below.
  EXPECT_EQ(fr.social_media_achievement_cigarettes(0, kFrTags, "@velmora"),
            "J'ai débloqué une réussite sur @velmora\u00A0! 🚭 J'ai réussi à éviter ma première "
            "cigarette 💪 " + kFrTags);
  EXPECT_EQ(fr.social_media_achievement_daily_quit_time(0, kFrTags, "@velmora"),
            "🎉 J'ai passé une journée entière sans tabac avec le soutien de @velmora 🏆 " + kFrTags);
  EXPECT_EQ(fr.social_media_achievement_monthly_quit_time(kFrTags, 0, "@velmora"),
            "🎉 J'ai passé un mois entier sans tabac avec le soutien de @velmora 🏆 " + kFrTags);
  EXPECT_EQ(fr.social_media_achievement_yearly_quit_time(kFrTags, "@velmora", 0),
            "C'est mon premier anniversaire sans tabac\u00A0! 🎂 Un an sans fumer avec le soutien "
            "de @velmora 🍰 " + kFrTags);
  // At 2 the digit returns, which marks the edge between the two forms.
  EXPECT_EQ(fr.social_media_achievement_daily_quit_time(2, kFrTags, "@velmora"),
            "🎉 J'ai passé 2 jours sans tabac avec le soutien de @velmora 🏆 " + kFrTags);
}

TEST_F(FrenchMessagesTest, TheCigarettesCountIsGroupedWithANarrowNoBreakSpace) {
  EXPECT_EQ(fr.social_media_achievement_cigarettes(1500, kFrTags, "@velmora"),
            "J'ai débloqué une réussite sur @velmora\u00A0! 🚭 J'ai réussi à éviter 1\u202F500 "
            "cigarettes 💪 " + kFrTags);
  EXPECT_EQ(fr.time_second(1500), "1500 secondes");
}

TEST_F(FrenchMessagesTest, PunctuationAndQuotesKeepTheirNoBreakSpaces) {
  // The spaces inside the guillemets are no-break too, so a quotation mark cannot be parted from
  // its content at a line end.
  EXPECT_EQ(fr.error_nick_cant_contain_character("#"),
            "Le pseudo ne peut pas contenir «\u00A0#\u00A0»");
  EXPECT_EQ(fr.global_are_you_sure(), "En êtes-vous sûr\u00A0?");
  EXPECT_EQ(fr.my_profile_quit_date("1 mai"), "Date d'arrêt\u00A0: 1 mai");
  // A zero-width space, U+200B, follows the first emoji. It cannot be seen on screen but counts in
  // the comparison.
  EXPECT_EQ(fr.social_media_tip("#tags", "@velmora", "Buvez de l'eau"),
            "💡\u200B Un conseil pour arrêter de fumer de la part de @velmora 🚭\n«\u00A0Buvez de "
            "l'eau\u00A0» #tags");
}

TEST_F(FrenchMessagesTest, SentencesPutTheirArgumentsWhereFrenchNeedsThem) {
  EXPECT_EQ(fr.date_time_human_format("1 mai", "10:30"), "Le 1 mai à 10:30");
  EXPECT_EQ(fr.date_time_achieved_human_format("1 mai", "10:30"), "Réalisée le 1 mai à 10:30");
  EXPECT_EQ(fr.time_two_values_together("2 jours", "3 heures"), "2 jours et 3 heures");
  EXPECT_EQ(fr.ach_saved_time_hours_placeholder(12), "Vous avez gagné 12 heures de vie");
  EXPECT_EQ(fr.time_ago_days_simple(3), "3j");
  EXPECT_EQ(fr.time_ago_years_simple(3), "3a");
}

TEST_F(FrenchMessagesTest, TheNamedKeysKeepTheEnglishText) {
  EXPECT_EQ(fr.community_section_title_mentions(), "Mentions");
  EXPECT_EQ(fr.mentions(), "Mentions");
  EXPECT_EQ(fr.notifications(), "Notifications");
  // Many of these words are spelled alike in French and English, so a match does not mean that a
  // translation is absent.
  EXPECT_EQ(fr.course_module_number(2), "Module 2");
  EXPECT_EQ(fr.dictionary_part_of_speech_article(), "Article");
  EXPECT_EQ(fr.dictionary_part_of_speech_interjection(), "Interjection");
  // The countdown gives a capitalised noun without the number, whereas time_minute below gives the
  // number and a lower-case noun.
  EXPECT_EQ(fr.health_countdown_minute(1), "Minute");
  EXPECT_EQ(fr.health_countdown_minute(5), "Minutes");
  EXPECT_EQ(fr.time_minute(5), "5 minutes");
  EXPECT_EQ(fr.heart_recovery_unit(), "bpm");
  EXPECT_EQ(fr.time_ago_hours_simple(4), "4h");
}

TEST_F(FrenchMessagesTest, LineBreaksDifferWhereFrenchReadsBetter) {
  // No break at all is expected here, so the paragraph wraps by itself; the two questions below
  // hold fixed breaks.
  EXPECT_EQ(fr.buddies_empty_case_body().count('\n'), 0);
  EXPECT_EQ(fr.wizard2_daily().count('\n'), 1);
  EXPECT_EQ(fr.wizard2_daily_present_tense().count('\n'), 2);
}

TEST(FrenchLookupTest, CanadianFrenchGetsTheFrenchTableAndItsRules) {
  const auto catalogue = lookupAppLocalizations(Locale{"fr", "", "CA"});
  EXPECT_EQ(typeid(*catalogue), typeid(AppLocalizationsFr));
  EXPECT_EQ(catalogue->localeName(), "fr");
  // The French singular for 0 comes back through the base interface, so the plural rule travels
  // with the table.
  EXPECT_EQ(catalogue->time_day(0), "0 jour");
  // Canadian formats group with U+00A0, so finding U+202F shows that the number follows the
  // table's "fr" and not the requested country.
  EXPECT_TRUE(catalogue->social_media_achievement_cigarettes(1500, "#t", "@v").contains("1\u202F500"));
}

}  // namespace
