#include <gtest/gtest.h>

#include "common/generated/app_localizations.h"
#include "common/generated/app_localizations_en.h"
#include "common/generated/app_localizations_ru.h"

namespace {

const QString kRuTags = "#smokefree #quitsmoking #Velmora #healthjourney";

struct RuCountCase {
  qint64 count;
  const char* timeDay;
  const char* timeYear;
  const char* adminReports;
};

void PrintTo(const RuCountCase& c, std::ostream* os) { *os << c.count; }

class RussianCountTest : public testing::TestWithParam<RuCountCase> {
 protected:
  AppLocalizationsRu ru;
};

// Whole counts never reach the other form: admin_reports would show "жалобы" there.
TEST_P(RussianCountTest, TheLastDigitsChooseOneFewOrMany) {
  const RuCountCase& c = GetParam();
  EXPECT_EQ(ru.time_day(c.count), QString::fromUtf8(c.timeDay));
  EXPECT_EQ(ru.time_year(c.count), QString::fromUtf8(c.timeYear));
  EXPECT_EQ(ru.admin_reports(c.count), QString::fromUtf8(c.adminReports));
}

INSTANTIATE_TEST_SUITE_P(Counts, RussianCountTest,
                         testing::Values(RuCountCase{1, "1 день", "1 год", "1 жалоба"},
                                         RuCountCase{2, "2 дня", "2 года", "2 жалобы"},
                                         RuCountCase{3, "3 дня", "3 года", "3 жалобы"},
                                         RuCountCase{5, "5 дней", "5 лет", "5 жалоб"},
                                         RuCountCase{11, "11 дней", "11 лет", "11 жалоб"},
                                         RuCountCase{21, "21 день", "21 год", "21 жалоба"},
                                         RuCountCase{22, "22 дня", "22 года", "22 жалобы"},
                                         RuCountCase{0, "0 дней", "0 лет", "0 жалоб"},
                                         RuCountCase{111, "111 дней", "111 лет", "111 жалоб"}));

class RussianMessagesTest : public testing::Test {
 protected:
  AppLocalizationsRu ru;
};

// The one category also holds 21, 31, 101..., so its form shows the count: a share text about
// the first cigarette or a whole day would be wrong for 21 of them.
TEST_F(RussianMessagesTest, TheOneFormShowsItsCountForOneAnd21Alike) {
  for (const qint64 count : {1, 21, 31, 101}) {
    EXPECT_EQ(ru.social_media_achievement_cigarettes(count, kRuTags, "@velmora"),
              QString("Новое достижение в @velmora! 🚭 Мне удалось избежать %1 сигареты 💪 ")
                      .arg(count) +
                  kRuTags);
  }
  EXPECT_EQ(ru.social_media_achievement_daily_quit_time(1, "#t", "@velmora"),
            "🎉 Уже 1 день без табака с поддержкой @velmora 🏆 #t");
  EXPECT_EQ(ru.social_media_achievement_daily_quit_time(21, "#t", "@velmora"),
            "🎉 Уже 21 день без табака с поддержкой @velmora 🏆 #t");
  EXPECT_EQ(ru.social_media_achievement_daily_quit_time(5, "#t", "@velmora"),
            "🎉 Уже 5 дней без табака с поддержкой @velmora 🏆 #t");
  EXPECT_EQ(ru.social_media_achievement_monthly_quit_time("#t", 101, "@velmora"),
            "🎉 Уже 101 месяц без табака с поддержкой @velmora 🏆 #t");
  EXPECT_EQ(ru.social_media_achievement_yearly_quit_time("#t", "@velmora", 21),
            "Моя годовщина отказа от курения! 🎂 Уже 21 год без курения с поддержкой @velmora 🍰 #t");
  EXPECT_EQ(ru.social_media_achievement_yearly_quit_time("#t", "@velmora", 3),
            "Моя годовщина отказа от курения! 🎂 Уже 3 года без курения с поддержкой @velmora 🍰 #t");
  // A form without a count where the count stands beside it is right for 21 as for 1.
  EXPECT_EQ(ru.day(21), "день");
}

TEST_F(RussianMessagesTest, OnlyTheCigarettesShareTextGroupsItsCount) {
  EXPECT_EQ(ru.social_media_achievement_cigarettes(1500, kRuTags, "@velmora"),
            "Новое достижение в @velmora! 🚭 Мне удалось избежать 1\u00a0500 сигарет 💪 " + kRuTags);
  EXPECT_EQ(ru.time_day(1500), "1500 дней");
}

TEST_F(RussianMessagesTest, ValuesGoWhereTheSentenceNeedsThem) {
  EXPECT_EQ(ru.share_stats_text("12", "дней", "240", "1 мая 2024", "60 €", "1 день"),
            "🎉 Я не курю с 1 мая 2024!\n💪 12 дней без сигарет\n🚫 240 сигарет(ы) не выкурено\n"
            "💰 60 € сэкономлено\n⏳ 1 день моего времени возвращено");
  // A plain space after the light bulb, where English has a zero-width space too.
  EXPECT_EQ(ru.social_media_tip("#t", "@velmora", "Пей воду"),
            "💡 Вот совет, как бросить курить, от @velmora 🚭\n«Пей воду» #t");
  EXPECT_EQ(ru.social_media_health("#t", "Давление в норме", "@velmora"),
            "💚 Моё здоровье улучшилось с поддержкой @velmora 💪 Давление в норме 🧑‍⚕️ #t");
  EXPECT_EQ(ru.time_ago_years_simple(2), "2г");
  EXPECT_EQ(ru.time_ago_seconds_simple("30"), "30с");
  EXPECT_EQ(ru.ssb_success_body("0800 123"),
            "StopBewust позвонит тебе в течение трёх рабочих дней с номера *0800 123*");
}

TEST_F(RussianMessagesTest, OnlyThreeTextsStayInEnglish) {
  const AppLocalizationsEn en;
  EXPECT_EQ(ru.ach_saved_money_400_title(), en.ach_saved_money_400_title());
  EXPECT_EQ(ru.ach_time_99_days_title(), en.ach_time_99_days_title());
  EXPECT_EQ(ru.health_source_nhs(), en.health_source_nhs());
  EXPECT_NE(ru.community_section_title_chat(), en.community_section_title_chat());
  EXPECT_EQ(ru.tip_stay_strong_reward_yourself(),
            "Награждайте себя за достижение целей — день, неделя, месяц, полгода без курения");
}

TEST_F(RussianMessagesTest, EveryRussianLocaleGetsThisCatalogue) {
  const auto catalogue = lookupAppLocalizations(Locale{"ru", "", "BY"});
  ASSERT_NE(dynamic_cast<const AppLocalizationsRu*>(catalogue.get()), nullptr);
  EXPECT_EQ(catalogue->localeName(), "ru");
  EXPECT_EQ(catalogue->mainscreen_help(), "Сообщество");
}

}  // namespace
