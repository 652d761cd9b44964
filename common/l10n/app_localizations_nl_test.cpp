/*
 * Compares Dutch messages with fixed texts or with the English catalogue where the two should
 * agree. One fixture supplies the Dutch catalogue to each test. Messages with the same signature
 * are gathered in lists of base-class member pointers and called in a loop on the catalogue, so a
 * new case usually needs just one more entry. Messages with other parameters are checked by direct
 * calls.
 */
#include <gtest/gtest.h>

#include "common/generated/app_localizations_en.h"
#include "common/generated/app_localizations_nl.h"

namespace {

class DutchMessagesTest : public testing::Test {
 protected:
  AppLocalizationsNl nl;
};

struct NlCountCase {
  // Only messages that take a single qint64 fit this pointer type. Virtual dispatch makes the call
  // on a Dutch object return the Dutch text.
  QString (AppLocalizations::*message)(qint64) const;
  qint64 count;
  const char* expected;
};

// Zero takes the plural, so 0 gives "0 dagen" like 2 does. The year rows expect "jaar" for both 1
// and 5, since Dutch leaves that word unchanged after a number.
TEST_F(DutchMessagesTest, OneTakesTheOneFormAndEveryOtherCountTheOtherForm) {
  const NlCountCase cases[] = {
      {&AppLocalizations::time_day, 0, "0 dagen"},
      {&AppLocalizations::time_day, 1, "1 dag"},
      {&AppLocalizations::time_day, 2, "2 dagen"},
      {&AppLocalizations::time_day, 1500, "1500 dagen"},
      {&AppLocalizations::time_year, 1, "1 jaar"},
      {&AppLocalizations::time_year, 5, "5 jaar"},
      {&AppLocalizations::buddies_requests, 1, "1 verzoek"},
      {&AppLocalizations::buddies_requests, 7, "7 verzoeken"},
      {&AppLocalizations::health_countdown_hour, 1, "Uur"},
      {&AppLocalizations::health_countdown_hour, 3, "Uren"},
      {&AppLocalizations::time_ago_hours_simple, 5, "5je"},
      {&AppLocalizations::time_ago_years_simple, 2, "2j"},
      {&AppLocalizations::time_ago_days_simple, 3, "3d"},
      {&AppLocalizations::time_ago_minutes_simple, 4, "4m"},
  };
  for (const NlCountCase& c : cases) {
    // The parentheses around the member access are required, because a call binds tighter than the
    // .* operator.
    EXPECT_EQ((nl.*c.message)(c.count), QString::fromUtf8(c.expected));
  }
  // Seconds arrive as text rather than as a number, which keeps this message out of the table.
  EXPECT_EQ(nl.time_ago_seconds_simple("9"), "9s");
}

TEST_F(DutchMessagesTest, KeysThatKeepTheEnglishText) {
  const AppLocalizationsEn en;
  // The type of getter is deduced from the list, so each entry must have the same signature: no
  // arguments and a QString result.
  for (const auto getter :
       {&AppLocalizations::ach_saved_money_400_title, &AppLocalizations::ach_time_99_days_title,
        &AppLocalizations::community_section_title_chat, &AppLocalizations::course_module_start_button,
        &AppLocalizations::health_source_nhs, &AppLocalizations::mainscreen_help,
        &AppLocalizations::overall_progress_per_week_label, &AppLocalizations::settings_widgets}) {
    EXPECT_EQ((nl.*getter)(), (en.*getter)());
  }
  EXPECT_EQ(nl.course_module_number(2), "Module 2");
}

TEST_F(DutchMessagesTest, ShareTextsPlaceTheirValuesAndGroupOnlyTheCigarettes) {
  // The text for 1 speaks of the first cigarette and shows no number; 1500 below gets a dot and
  // becomes "1.500", although time_day prints "1500 dagen".
  EXPECT_EQ(nl.social_media_achievement_cigarettes(1, "#rookvrij", "@velmora"),
            "Ik heb een mijlpaal behaald in @velmora! 🚭 Het is me gelukt mijn eerste sigaret te "
            "vermijden 💪 #rookvrij");
  EXPECT_EQ(nl.social_media_achievement_cigarettes(1500, "#rookvrij", "@velmora"),
            "Ik heb een mijlpaal behaald in @velmora! 🚭 Het is me gelukt 1.500 sigaretten te "
            "vermijden 💪 #rookvrij");
  EXPECT_EQ(nl.share_stats_text("12", "dagen", "240", "1 mei 2024", "€ 60", "1 dag"),
            "🎉 Ik ben rookvrij sinds 1 mei 2024!\n💪 12 dagen rookvrij\n🚫 240 sigaretten "
            "vermeden\n💰 € 60 bespaard\n⏳ 1 dag van mijn tijd terug");
  // The tip keeps the zero-width space after the light bulb, as in English.
  EXPECT_EQ(nl.social_media_tip("#tags", "@velmora", "Drink water"),
            QString::fromUtf8("💡\u200b Hier is een tip om te stoppen met roken van @velmora 🚭\n"
                              "«Drink water» #tags"));
}

TEST_F(DutchMessagesTest, QuitlineTextsSpeakOfTheSamePhoneCall) {
  // The button, the success title and the error title must use the same noun for the call, so a
  // change to one wording has to reach the others.
  EXPECT_EQ(nl.ssb_form_submit(), "Telefoongesprek aanvragen");
  EXPECT_EQ(nl.ssb_success_title(), "Telefoongesprek aangevraagd");
  EXPECT_EQ(nl.ssb_form_issues_title(), "Telefoongesprek aanvragen lukt niet");
  EXPECT_EQ(nl.ssb_form_intro_ready(), "Klaar? Laat je gegevens achter en StopBewust belt je.");
  EXPECT_EQ(nl.ssb_success_body("085 000 1234"),
            "StopBewust belt je binnen drie werkdagen via *085 000 1234*");
  for (const QString& text : {nl.ssb_form_intro_call(), nl.ssb_form_tos()}) {
    // The search is case-sensitive: the word has to occur inside the text in lower case, and a
    // capitalized one at the start of a sentence would not count.
    EXPECT_TRUE(text.contains("telefoongesprek")) << text.toStdString();
  }
  // Every hint about a wrong number gives the same Dutch mobile example.
  for (const auto issue : {&AppLocalizations::ssb_form_issues_wrong_phone,
                           &AppLocalizations::ssb_form_issues_wrong_phone_email,
                           &AppLocalizations::ssb_form_issues_missing_email_wrong_phone,
                           &AppLocalizations::ssb_form_issues_missing_name_wrong_phone,
                           &AppLocalizations::ssb_form_issues_missing_name_email_wrong_phone,
                           &AppLocalizations::ssb_form_issues_missing_name_wrong_phone_email}) {
    EXPECT_TRUE((nl.*issue)().contains("Nederlands mobiel nummer")) << (nl.*issue)().toStdString();
    EXPECT_TRUE((nl.*issue)().contains("0612345678")) << (nl.*issue)().toStdString();
  }
}

TEST_F(DutchMessagesTest, TheNewYearTitleIsAWishWithTheYearUngrouped) {
  // The year goes in without the dot that the cigarettes count receives, so 2026 does not turn
  // into "2.026".
  EXPECT_EQ(nl.notification_happy_new_year_title(2026), "Een gelukkig en rookvrij 2026!");
}

TEST_F(DutchMessagesTest, LineBreaksWhereDutchDiffersFromEnglish) {
  // Two breaks split this question into three lines, while the title below must have none.
  EXPECT_EQ(nl.wizard2_price(), "Wat is de prijs\nvan je gewone\npakje sigaretten?");
  EXPECT_EQ(nl.wizard_maths_your_first_month(), "Je eerste rookvrije maand");
}

}  // namespace
