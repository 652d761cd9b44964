#include <gtest/gtest.h>

#include <functional>

#include "common/generated/app_localizations_ca.h"
#include "common/generated/app_localizations_en.h"

namespace {

const QString kCaTags = "#smokefree #quitsmoking #Velmora #healthjourney";

class CatalanMessagesTest : public testing::Test {
 protected:
  AppLocalizationsCa ca;
};

TEST_F(CatalanMessagesTest, AMillionTakesManyWhereTheMessageHasItAndOtherElsewhere) {
  const struct {
    qint64 count;
    const char* reports;
    const char* days;
  } cases[] = {
      {0, "0 denúncies", "0 dies"},
      {1, "1 denúncia", "1 dia"},
      {3, "3 denúncies", "3 dies"},
      {1000000, "1000000 denúncies", "1000000 dies"},
      {2000000, "2000000 denúncies", "2000000 dies"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ca.admin_reports(c.count), QString::fromUtf8(c.reports)) << c.count;
    EXPECT_EQ(ca.time_day(c.count), QString::fromUtf8(c.days)) << c.count;
  }
  EXPECT_EQ(ca.admin_reports_reporter_messages(1000000), "Ha denunciat 1000000 missatges");
  EXPECT_EQ(ca.admin_reporters(1), "1 denunciant");
}

TEST_F(CatalanMessagesTest, ShareTextsKeepTheirCountRulesAndHashtags) {
  EXPECT_EQ(ca.social_media_achievement_daily_quit_time(1, kCaTags, "@velmora"),
            "🎉 Porto un dia sencer sense tabac amb el suport de @velmora 🏆 " + kCaTags);
  EXPECT_EQ(ca.social_media_achievement_daily_quit_time(4, kCaTags, "@velmora"),
            "🎉 Porto 4 dies sense tabac amb el suport de @velmora 🏆 " + kCaTags);
  EXPECT_EQ(ca.social_media_achievement_cigarettes(1500, kCaTags, "@velmora"),
            "He desbloquejat un assoliment a @velmora! 🚭 He aconseguit evitar 1.500 cigarrets 💪 " +
                kCaTags);
  EXPECT_EQ(ca.social_media_achievement_money(kCaTags, "20 €", "@velmora"),
            "💰 He estalviat 20 € deixant de fumar amb el suport de @velmora 💸 " + kCaTags);
  EXPECT_TRUE(ca.social_media_tip("#tags", "@velmora", "Beu aigua").startsWith("💡 "));
  EXPECT_TRUE(ca.social_media_tip("#tags", "@velmora", "Beu aigua").endsWith("«Beu aigua» #tags"));
}

TEST_F(CatalanMessagesTest, FormatsUnitsAndLineBreaks) {
  EXPECT_EQ(ca.date_time_human_format("1 de maig", "10:30"), "1 de maig a les 10:30");
  EXPECT_EQ(ca.date_time_achieved_human_format("1 de maig", "10:30"),
            "Aconseguit el 1 de maig a les 10:30");
  EXPECT_EQ(ca.time_two_values_together("2 dies", "3 hores"), "2 dies i 3 hores");
  EXPECT_EQ(ca.error_nick_cant_contain_character("#"), "El nom d'usuari no pot contenir «#»");
  EXPECT_EQ(ca.ach_saved_time_hours_placeholder(12), "12 hores de vida recuperades");
  EXPECT_EQ(ca.time_ago_years_simple(2), "2a");
  EXPECT_EQ(ca.buddies_empty_case_body().count('\n'), 2);
  EXPECT_EQ(ca.wizard2_daily().count('\n'), 1);
  EXPECT_EQ(ca.wizard2_daily_present_tense().count('\n'), 1);
}

TEST_F(CatalanMessagesTest, ExactlyTheListedTextsEqualEnglish) {
  const AppLocalizationsEn en;
  const std::function<QString(const AppLocalizations&)> same[] = {
      &AppLocalizations::ach_time_99_days_title, &AppLocalizations::create_user_email,
      &AppLocalizations::ssb_form_email,         &AppLocalizations::global_no,
      &AppLocalizations::globals_error,          &AppLocalizations::heart_recovery_unit,
      &AppLocalizations::dictionary_part_of_speech_article,
  };
  for (const auto& text : same) EXPECT_EQ(text(ca), text(en));
  EXPECT_EQ(ca.dictionary_error_unknown("404"), en.dictionary_error_unknown("404"));
  EXPECT_EQ(ca.time_ago_days_simple(3), en.time_ago_days_simple(3));
  const std::function<QString(const AppLocalizations&)> different[] = {
      &AppLocalizations::type_email, &AppLocalizations::community_section_title_chat,
      &AppLocalizations::ach_cigs_10_title,
  };
  for (const auto& text : different) EXPECT_NE(text(ca), text(en)) << text(ca).toStdString();
}

}  // namespace
