/*
 * Pins the Portuguese catalogue's plural forms, share texts, punctuation and line breaks to exact
 * strings, and compares the keys left in English with the English catalogue. Each test gets its
 * own catalogue from the fixture. Messages with one signature run from a list of member pointers;
 * the rest are called directly.
 */
#include <gtest/gtest.h>

#include "common/generated/app_localizations_en.h"
#include "common/generated/app_localizations_pt.h"

namespace {

class PortugueseMessagesTest : public testing::Test {
 protected:
  AppLocalizationsPt pt;
};

struct PtCountCase {
  // The pointer names the base-class method, and the call on the fixture's object selects the
  // Portuguese text.
  QString (AppLocalizations::*message)(qint64) const;
  qint64 count;
  const char* expected;
};

// Unlike in many languages, 0 shares the singular: 0 gives "0 dia" and 2 gives "2 dias". The
// million row also shows that these counts are printed without separators.
TEST_F(PortugueseMessagesTest, ZeroAndOneTakeTheOneForm) {
  const PtCountCase cases[] = {
      {&AppLocalizations::time_day, 0, "0 dia"},
      {&AppLocalizations::time_day, 1, "1 dia"},
      {&AppLocalizations::time_day, 2, "2 dias"},
      // Whole millions are "many" in Portuguese, which falls back to the other form.
      {&AppLocalizations::time_year, 1000000, "1000000 anos"},
      {&AppLocalizations::day, 1, "Dia"},
      {&AppLocalizations::day, 3, "dias"},
      {&AppLocalizations::health_countdown_minute, 1, "Minute"},
      {&AppLocalizations::health_countdown_minute, 2, "Minutos"},
      {&AppLocalizations::buddies_requests, 4, "4 solicitações"},
      {&AppLocalizations::time_ago_years_simple, 2, "2a"},
  };
  for (const PtCountCase& c : cases) {
    EXPECT_EQ((pt.*c.message)(c.count), QString::fromUtf8(c.expected));
  }
}

TEST_F(PortugueseMessagesTest, KeysThatKeepTheEnglishText) {
  const AppLocalizationsEn en;
  // Every entry takes no argument, as the deduced pointer type demands; the hours message below
  // needs a count and is called on its own.
  for (const auto getter :
       {&AppLocalizations::ach_saved_money_400_title, &AppLocalizations::ach_time_99_days_title,
        &AppLocalizations::admin_reports_original, &AppLocalizations::health_source_nhs,
        &AppLocalizations::heart_recovery_unit, &AppLocalizations::settings_widgets}) {
    EXPECT_EQ((pt.*getter)(), (en.*getter)());
  }
  EXPECT_EQ(pt.time_ago_hours_simple(3), en.time_ago_hours_simple(3));
}

TEST_F(PortugueseMessagesTest, ShareTextsPlaceTheirValuesAndGroupOnlyTheCigarettes) {
  // The same 1500 that time-style messages would print bare gets a dot here.
  EXPECT_EQ(pt.social_media_achievement_cigarettes(1500, "#semfumo", "@velmora"),
            "Desbloqueei uma conquista no @velmora! 🚭 Consegui evitar 1.500 cigarros 💪 #semfumo");
  // The count is the last argument, after the tags and the handle.
  EXPECT_EQ(pt.social_media_achievement_yearly_quit_time("#tags", "@velmora", 2),
            "É o meu aniversário de deixar de fumar! 🎂 Já passaram 2 anos sem fumar com o apoio do "
            "@velmora 🍰 #tags");
  EXPECT_EQ(pt.notification_happy_new_year_title(2025), "Feliz 2025 sem fumar!");
}

TEST_F(PortugueseMessagesTest, LineBreaksAndPunctuationWherePortugueseDiffers) {
  EXPECT_EQ(pt.wizard2_daily_present_tense(), "Quantos cigarros\nvocê fuma por dia?");
  // Spaces next to a line break are part of the compared text: one follows the break here, and one
  // precedes it in the next check. Trimming either message would fail its test.
  EXPECT_EQ(pt.wizard2_daily(), "Quantos cigarros\n fumava\ndiariamente?");
  EXPECT_EQ(pt.wizard3_quitdate(), "Quando \nparou de fumar?");
  EXPECT_EQ(pt.dictionary_hint_title(), "Sabia que...?");
  EXPECT_FALSE(pt.buddies_empty_case_body().contains('\n'));
}

}  // namespace
