#include <gtest/gtest.h>

#include <functional>

#include "common/generated/app_localizations_da.h"
#include "common/generated/app_localizations_en.h"

namespace {

const QString kDaTags = "#smokefree #quitsmoking #Velmora #healthjourney";

class DanishMessagesTest : public testing::Test {
 protected:
  AppLocalizationsDa da;
};

TEST_F(DanishMessagesTest, YearsReadTheSameInBothForms) {
  const struct {
    qint64 count;
    const char* year;
    const char* yearLabel;
    const char* day;
  } cases[] = {
      {0, "0 år", "År", "0 dage"},
      {1, "1 år", "År", "1 dag"},
      {2, "2 år", "År", "2 dage"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(da.time_year(c.count), QString::fromUtf8(c.year)) << c.count;
    EXPECT_EQ(da.health_countdown_year(c.count), QString::fromUtf8(c.yearLabel)) << c.count;
    EXPECT_EQ(da.time_day(c.count), QString::fromUtf8(c.day)) << c.count;
  }
}

TEST_F(DanishMessagesTest, ShortUnitsAndFormats) {
  EXPECT_EQ(da.time_ago_hours_simple(3), "3t");
  EXPECT_EQ(da.time_ago_years_simple(2), "2å");
  EXPECT_EQ(da.date_time_human_format("1. maj", "10:30"), "1. maj kl. 10:30");
  EXPECT_EQ(da.date_time_achieved_human_format("1. maj", "10:30"), "Opnået den 1. maj kl. 10:30");
  EXPECT_EQ(da.time_two_values_together("2 dage", "3 timer"), "2 dage og 3 timer");
  EXPECT_EQ(da.error_nick_cant_contain_character("#"), "Brugernavnet må ikke indeholde »#«");
  EXPECT_EQ(da.ach_saved_time_hours_placeholder(12), "12 timers liv genvundet");
  EXPECT_FALSE(da.wizard2_price().contains('\n'));
}

TEST_F(DanishMessagesTest, TheCigaretteCountIsGroupedWithAFullStop) {
  EXPECT_EQ(da.social_media_achievement_cigarettes(1500, kDaTags, "@velmora"),
            "Jeg har låst en præstation op på @velmora! 🚭 Jeg har undgået 1.500 cigaretter 💪 " +
                kDaTags);
  EXPECT_EQ(da.social_media_achievement_cigarettes(1, kDaTags, "@velmora"),
            "Jeg har låst en præstation op på @velmora! 🚭 Jeg har undgået min første cigaret 💪 " +
                kDaTags);
  EXPECT_EQ(da.social_media_achievement_money(kDaTags, "50 kr.", "@velmora"),
            "💰 Jeg har sparet 50 kr. ved at stoppe med at ryge med støtte fra @velmora 💸 " + kDaTags);
}

TEST_F(DanishMessagesTest, ExactlyTheListedTextsEqualEnglish) {
  const AppLocalizationsEn en;
  const std::function<QString(const AppLocalizations&)> same[] = {
      &AppLocalizations::calm_breathe_exercise_step_hold, &AppLocalizations::course_module_start_button,
      &AppLocalizations::global_start,                   &AppLocalizations::global_download,
      &AppLocalizations::admin_reports_original,         &AppLocalizations::settings_widgets,
  };
  for (const auto& text : same) EXPECT_EQ(text(da), text(en));
  EXPECT_NE(da.time_ago_hours_simple(3), en.time_ago_hours_simple(3));
  const std::function<QString(const AppLocalizations&)> different[] = {
      &AppLocalizations::login_forgot_password_button, &AppLocalizations::ach_saved_money_2000_title,
      &AppLocalizations::create_user_email,
  };
  for (const auto& text : different) EXPECT_NE(text(da), text(en)) << text(da).toStdString();
}

}  // namespace
