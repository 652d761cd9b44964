/*
 * Checks the Polish catalogue, with most weight on its plural forms, which depend on the last
 * digits of a count. The fixture gives each test a catalogue of its own. Tables of base-class
 * member pointers drive the plural and kept-English checks, and direct calls compare whole
 * sentences, quotes and line breaks.
 */
#include <gtest/gtest.h>

#include "common/generated/app_localizations_en.h"
#include "common/generated/app_localizations_pl.h"

namespace {

class PolishMessagesTest : public testing::Test {
 protected:
  AppLocalizationsPl pl;
};

struct PlCountCase {
  // Points at a const message with one qint64 argument; a message with another signature cannot
  // join the table.
  QString (AppLocalizations::*message)(qint64) const;
  qint64 count;
  const char* expected;
};

// Whole counts split three ways: 1 is one, a last digit of 2 to 4 is few unless the last two
// digits are 12 to 14, and the rest are many. So 22 gives "lata", but 12 and 112 give "lat", since
// both end in 12.
TEST_F(PolishMessagesTest, WholeCountsTakeOneFewOrMany) {
  const PlCountCase cases[] = {
      {&AppLocalizations::time_year, 1, "1 rok"},
      {&AppLocalizations::time_year, 2, "2 lata"},
      {&AppLocalizations::time_year, 5, "5 lat"},
      {&AppLocalizations::time_year, 12, "12 lat"},
      {&AppLocalizations::time_year, 22, "22 lata"},
      {&AppLocalizations::time_year, 0, "0 lat"},
      {&AppLocalizations::time_year, 112, "112 lat"},
      {&AppLocalizations::buddies_requests, 3, "3 prośby"},
      {&AppLocalizations::buddies_requests, 22, "22 prośby"},
      {&AppLocalizations::buddies_requests, 25, "25 próśb"},
      // The other form is for fractions: whole counts never reach it.
      {&AppLocalizations::admin_reporters, 5, "5 osób zgłaszających"},
      {&AppLocalizations::admin_reporters, 1, "1 osoba zgłaszająca"},
      {&AppLocalizations::health_countdown_month, 4, "Miesiące"},
      {&AppLocalizations::time_day, 1500, "1500 dni"},
      {&AppLocalizations::time_ago_years_simple, 3, "3l"},
      {&AppLocalizations::time_ago_hours_simple, 3, "3h"},
  };
  for (const PlCountCase& c : cases) {
    EXPECT_EQ((pl.*c.message)(c.count), QString::fromUtf8(c.expected));
  }
}

TEST_F(PolishMessagesTest, KeysThatKeepTheEnglishText) {
  const AppLocalizationsEn en;
  for (const auto getter : {&AppLocalizations::ach_saved_money_400_title,
                            &AppLocalizations::ach_time_99_days_title, &AppLocalizations::global_start,
                            &AppLocalizations::health_source_nhs}) {
    EXPECT_EQ((pl.*getter)(), (en.*getter)());
  }
  // Takes a count, so it cannot join the argument-free getters in the list above.
  EXPECT_EQ(pl.time_ago_minutes_simple(4), en.time_ago_minutes_simple(4));
}

TEST_F(PolishMessagesTest, ShareTextsPlaceTheirValuesAndGroupOnlyTheCigarettes) {
  EXPECT_EQ(pl.social_media_achievement_cigarettes(1, "#bezdymu", "@velmora"),
            "Odblokowano osiągnięcie w @velmora! 🚭 Udało się uniknąć pierwszego papierosa 💪 "
            "#bezdymu");
  // Polish groups digits with a no-break space, written as an escape because it looks like a plain
  // one. With a normal space in its place the comparison would fail.
  EXPECT_EQ(pl.social_media_achievement_cigarettes(1500, "#bezdymu", "@velmora"),
            QString::fromUtf8("Odblokowano osiągnięcie w @velmora! 🚭 Udało się uniknąć 1\u00a0500 "
                              "papierosów 💪 #bezdymu"));
  // The count 3 falls under few, hence "miesiące".
  EXPECT_EQ(pl.social_media_achievement_monthly_quit_time("#tagi", 3, "@velmora"),
            "🎉 Mam już 3 miesiące bez tytoniu dzięki @velmora 🏆 #tagi");
  // No zero-width space after the light bulb, unlike English.
  EXPECT_EQ(pl.social_media_tip("#tagi", "@velmora", "Pij wodę"),
            "💡 Oto wskazówka od @velmora, jak rzucić palenie 🚭\n«Pij wodę» #tagi");
}

TEST_F(PolishMessagesTest, BuddyRequestTitlesSayInvitationLikeTheirListAndValuesSitInPolishQuotes) {
  EXPECT_EQ(pl.buddy_requests_title(), "Zaproszenia od kumpli");
  EXPECT_EQ(pl.buddies_delete_request_confirm_dialog_title(), "Usuń zaproszenie");
  // Polish quotes open low and close high, so the two marks around the value are different
  // characters.
  EXPECT_EQ(pl.dictionary_error_unknown("timeout"), "Błąd „timeout”");
}

TEST_F(PolishMessagesTest, TextsWhosePunctuationDiffersFromEnglish) {
  // The ellipsis is three separate dots before the question mark; a single ellipsis character
  // would not match.
  EXPECT_EQ(pl.dictionary_hint_title(), "Czy wiesz, że...?");
  EXPECT_EQ(pl.wizard_maths_your_first_month(), "Twój pierwszy miesiąc bez dymu tytoniowego");
  EXPECT_FALSE(pl.buddies_empty_case_body().contains('\n'));
}

}  // namespace
