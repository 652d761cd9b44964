#include <gtest/gtest.h>

#include "common/generated/app_localizations.h"
#include "common/generated/app_localizations_en.h"
#include "common/generated/app_localizations_uk.h"

namespace {

const QString kUkTags = "#smokefree #quitsmoking #Velmora #healthjourney";

struct UkCountCase {
  qint64 count;
  const char* timeDay;
  const char* buddiesRequests;
  const char* countdownDay;
};

void PrintTo(const UkCountCase& c, std::ostream* os) { *os << c.count; }

class UkrainianCountTest : public testing::TestWithParam<UkCountCase> {
 protected:
  AppLocalizationsUk uk;
};

TEST_P(UkrainianCountTest, TheLastDigitsChooseOneFewOrMany) {
  const UkCountCase& c = GetParam();
  EXPECT_EQ(uk.time_day(c.count), QString::fromUtf8(c.timeDay));
  EXPECT_EQ(uk.buddies_requests(c.count), QString::fromUtf8(c.buddiesRequests));
  EXPECT_EQ(uk.health_countdown_day(c.count), QString::fromUtf8(c.countdownDay));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, UkrainianCountTest,
    testing::Values(UkCountCase{1, "1 день", "1 запит", "День"},
                    UkCountCase{21, "21 день", "21 запит", "День"},
                    UkCountCase{2, "2 дні", "2 запити", "Дні"},
                    UkCountCase{22, "22 дні", "22 запити", "Дні"},
                    UkCountCase{25, "25 днів", "25 запитів", "Днів"},
                    UkCountCase{11, "11 днів", "11 запитів", "Днів"},
                    UkCountCase{12, "12 днів", "12 запитів", "Днів"},
                    UkCountCase{111, "111 днів", "111 запитів", "Днів"},
                    UkCountCase{0, "0 днів", "0 запитів", "Днів"},
                    UkCountCase{5, "5 днів", "5 запитів", "Днів"}));

class UkrainianMessagesTest : public testing::Test {
 protected:
  AppLocalizationsUk uk;
};

TEST_F(UkrainianMessagesTest, YearsAndReportsFollowTheSameRules) {
  EXPECT_EQ(uk.time_year(14), "14 років");
  EXPECT_EQ(uk.time_year(24), "24 роки");
  EXPECT_EQ(uk.admin_reports(5), "5 скарг");
  EXPECT_EQ(uk.admin_reports(3), "3 скарги");
  EXPECT_EQ(uk.notifications_new_chat_mentions(21), "21 згадка у Velmora");
}

// The one category also holds 21, 31, 101..., so its form shows the count: a share text about
// the first cigarette or a whole day would be wrong for 21 of them.
TEST_F(UkrainianMessagesTest, TheOneFormShowsItsCountForOneAnd21Alike) {
  for (const qint64 count : {1, 21, 31, 101}) {
    EXPECT_EQ(uk.social_media_achievement_cigarettes(count, kUkTags, "@velmora"),
              QString("У @velmora відкрито досягнення! 🚭 Мені вдалося уникнути %1 сигарети 💪 ")
                      .arg(count) +
                  kUkTags);
  }
  EXPECT_EQ(uk.social_media_achievement_daily_quit_time(1, "#t", "@velmora"),
            "🎉 Я вже 1 день без тютюну з підтримкою @velmora 🏆 #t");
  EXPECT_EQ(uk.social_media_achievement_daily_quit_time(21, "#t", "@velmora"),
            "🎉 Я вже 21 день без тютюну з підтримкою @velmora 🏆 #t");
  EXPECT_EQ(uk.social_media_achievement_monthly_quit_time("#t", 31, "@velmora"),
            "🎉 Я вже 31 місяць без тютюну з підтримкою @velmora 🏆 #t");
  EXPECT_EQ(uk.social_media_achievement_yearly_quit_time("#t", "@velmora", 21),
            "Моя річниця відмови від куріння! 🎂 Без куріння вже 21 рік з підтримкою @velmora 🍰 #t");
  EXPECT_EQ(uk.social_media_achievement_yearly_quit_time("#t", "@velmora", 3),
            "Моя річниця відмови від куріння! 🎂 Без куріння вже 3 роки з підтримкою @velmora 🍰 #t");
}

TEST_F(UkrainianMessagesTest, OnlyTheCigarettesShareTextGroupsItsCount) {
  EXPECT_EQ(uk.social_media_achievement_cigarettes(1000, kUkTags, "@velmora"),
            "У @velmora відкрито досягнення! 🚭 Мені вдалося уникнути 1\u00a0000 сигарет 💪 " +
                kUkTags);
  EXPECT_EQ(uk.time_day(1000), "1000 днів");
  EXPECT_EQ(uk.notification_happy_new_year_title(2025), "Щасливого 2025 року без куріння!");
}

TEST_F(UkrainianMessagesTest, ValuesGoWhereTheSentenceNeedsThem) {
  EXPECT_EQ(uk.share_stats_text("12", "днів", "240", "1 травня 2024", "60 €", "1 день"),
            "🎉 Я не курю з 1 травня 2024!\n💪 12 днів без куріння\n🚫 Уникнуто сигарет: 240\n"
            "💰 Заощаджено: 60 €\n⏳ Повернуто часу: 1 день");
  EXPECT_EQ(uk.social_media_tip("#t", "@velmora", "Пий воду"),
            "💡 Ось порада від @velmora щодо відмови від куріння 🚭\n«Пий воду» #t");
  EXPECT_EQ(uk.time_ago_hours_simple(3), "3год");
  EXPECT_EQ(uk.time_ago_minutes_simple(5), "5хв");
  EXPECT_EQ(uk.time_two_values_together("1 день", "2 години"), "1 день і 2 години");
  EXPECT_EQ(uk.date_time_achieved_human_format("1 травня", "10:30"), "Досягнуто 1 травня о 10:30");
}

TEST_F(UkrainianMessagesTest, OnboardingQuestionsAreSingleLines) {
  for (const QString& question : {uk.wizard2_box(), uk.wizard2_box_present_tense(), uk.wizard2_daily(),
                                  uk.wizard2_daily_present_tense(), uk.wizard2_price()}) {
    EXPECT_FALSE(question.contains('\n')) << question.toStdString();
  }
  EXPECT_EQ(uk.wizard2_price(), "Скільки коштує пачка?");
}

TEST_F(UkrainianMessagesTest, OnlyTwoTextsStayInEnglish) {
  const AppLocalizationsEn en;
  EXPECT_EQ(uk.ach_time_99_days_title(), en.ach_time_99_days_title());
  EXPECT_EQ(uk.health_source_nhs(), en.health_source_nhs());
  EXPECT_NE(uk.ach_saved_money_400_title(), en.ach_saved_money_400_title());
  EXPECT_NE(uk.community_section_title_chat(), en.community_section_title_chat());
}

TEST_F(UkrainianMessagesTest, EveryUkrainianLocaleGetsThisCatalogue) {
  const auto catalogue = lookupAppLocalizations(Locale{"uk", "", "UA"});
  ASSERT_NE(dynamic_cast<const AppLocalizationsUk*>(catalogue.get()), nullptr);
  EXPECT_EQ(catalogue->localeName(), "uk");
  EXPECT_EQ(catalogue->mainscreen_help(), "Спільнота");
}

}  // namespace
