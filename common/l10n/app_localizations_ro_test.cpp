/*
 * Checks the Romanian catalogue: its three plural forms, the keys left in English, share texts and
 * the placement of inserted values. Most tests use the fixture's catalogue, with tables of member
 * pointers for messages of one signature. The last test follows a requested locale through
 * resolution and then lookup, to show that an old language code still ends at Romanian.
 */
#include <gtest/gtest.h>

#include "common/generated/app_localizations.h"
#include "common/generated/app_localizations_en.h"
#include "common/generated/app_localizations_ro.h"
#include "common/l10n/locale_resolution.h"

namespace {

class RomanianMessagesTest : public testing::Test {
 protected:
  AppLocalizationsRo ro;
};

struct RoCountCase {
  // Accepts only messages that take one qint64, which lets a single loop call them all.
  QString (AppLocalizations::*message)(qint64) const;
  qint64 count;
  const char* expected;
};

// The last two digits decide: 1 to 19 take the plain plural, and so does 0 itself, while 1 alone
// is singular. Thus 101 and 119 give "zile", but 120 ends in 20 and 1500 ends in 00, so both need
// "de zile".
TEST_F(RomanianMessagesTest, TwentyAndAboveTakeDeUnlessTheLastTwoDigitsAreOneToNineteen) {
  const RoCountCase cases[] = {
      {&AppLocalizations::time_day, 1, "1 zi"},
      {&AppLocalizations::time_day, 0, "0 zile"},
      {&AppLocalizations::time_day, 2, "2 zile"},
      {&AppLocalizations::time_day, 19, "19 zile"},
      {&AppLocalizations::time_day, 20, "20 de zile"},
      {&AppLocalizations::time_day, 21, "21 de zile"},
      {&AppLocalizations::time_day, 100, "100 de zile"},
      {&AppLocalizations::time_day, 101, "101 zile"},
      {&AppLocalizations::time_day, 119, "119 zile"},
      {&AppLocalizations::time_day, 120, "120 de zile"},
      {&AppLocalizations::time_day, 1500, "1500 de zile"},
      {&AppLocalizations::notifications_new_chat_mentions, 25, "25 de mențiuni noi pe Velmora"},
      {&AppLocalizations::day, 1, "zi"},
      {&AppLocalizations::day, 30, "zile"},
      {&AppLocalizations::time_ago_days_simple, 4, "4z"},
      {&AppLocalizations::time_ago_hours_simple, 4, "4o"},
      {&AppLocalizations::time_ago_years_simple, 4, "4a"},
  };
  for (const RoCountCase& c : cases) {
    EXPECT_EQ((ro.*c.message)(c.count), QString::fromUtf8(c.expected));
  }
}

TEST_F(RomanianMessagesTest, KeysThatKeepTheEnglishText) {
  const AppLocalizationsEn en;
  for (const auto getter :
       {&AppLocalizations::ach_saved_money_400_title, &AppLocalizations::ach_time_99_days_title,
        &AppLocalizations::admin_reports_original, &AppLocalizations::dictionary_part_of_speech_adverb,
        &AppLocalizations::dictionary_part_of_speech_verb, &AppLocalizations::health_source_nhs}) {
    EXPECT_EQ((ro.*getter)(), (en.*getter)());
  }
  // Takes its value as text, so it stands apart from the argument-free list.
  EXPECT_EQ(ro.time_ago_seconds_simple("9"), en.time_ago_seconds_simple("9"));
}

TEST_F(RomanianMessagesTest, ShareTextsPlaceTheirValuesAndGroupOnlyTheCigarettes) {
  EXPECT_EQ(ro.social_media_achievement_cigarettes(1, "#fărăfum", "@velmora"),
            "Am deblocat o realizare în @velmora! 🚭 Am reușit să evit prima mea țigară 💪 #fărăfum");
  // Grouping and the plural form meet here: 1500 is printed as "1.500" and still takes "de".
  EXPECT_EQ(ro.social_media_achievement_cigarettes(1500, "#fărăfum", "@velmora"),
            "Am deblocat o realizare în @velmora! 🚭 Am reușit să evit 1.500 de țigări 💪 #fărăfum");
  EXPECT_EQ(ro.social_media_achievement_daily_quit_time(3, "#tags", "@velmora"),
            "🎉 Au trecut 3 zile fără tutun, cu sprijinul @velmora 🏆 #tags");
}

TEST_F(RomanianMessagesTest, FilledValuesStandAfterALabelOrInsideRomanianQuotes) {
  // A label keeps "20 țigări" (which needs "de") out of the achievement description.
  EXPECT_EQ(ro.ach_cigs_placeholder("20"), "Țigări evitate: 20");
  EXPECT_EQ(ro.dictionary_error_unknown("timeout"), "Eroare „timeout”");
}

TEST(RomanianLookupTest, TheDeprecatedMoldovanCodeReadsRomanian) {
  for (const Locale& moldovan : {Locale{"mo", "", ""}, Locale{"mo", "", "MD"}}) {
    // Resolution has to come first: it turns the requested "mo" into a supported locale, and the
    // lookup is then given that result rather than the original code.
    const Locale resolved = resolveAppLocale({moldovan}, AppLocalizations::supportedLocales());
    const auto catalogue = lookupAppLocalizations(resolved);
    EXPECT_EQ(catalogue->localeName(), "ro") << moldovan.toString().toStdString();
    // Checking a count of 20 shows that the Romanian plural rule came along with the name.
    EXPECT_EQ(catalogue->time_day(20), "20 de zile");
  }
}

}  // namespace
