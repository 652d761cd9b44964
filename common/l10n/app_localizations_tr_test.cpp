#include <gtest/gtest.h>

#include "common/generated/app_localizations.h"
#include "common/generated/app_localizations_en.h"
#include "common/generated/app_localizations_tr.h"

namespace {

class TurkishMessagesTest : public testing::Test {
 protected:
  AppLocalizationsTr tr;
};

// Turkish keeps the noun singular after a number, so most forms read the same; day does not.
TEST_F(TurkishMessagesTest, DayHasItsOwnWordForOneAndForEveryOtherCount) {
  EXPECT_EQ(tr.day(1), "günler");
  for (const qint64 count : {0, 2, 5, 21}) EXPECT_EQ(tr.day(count), "gündür") << count;
  EXPECT_EQ(tr.time_day(1), "1 gün");
  EXPECT_EQ(tr.time_day(2), "2 gün");
  EXPECT_EQ(tr.health_countdown_second(1), "Saniye");
  EXPECT_EQ(tr.health_countdown_second(2), "Saniyeler");
  EXPECT_EQ(tr.buddies_requests(1), "1 istek");
  EXPECT_EQ(tr.notifications_new_chat_mentions(3), "Velmora'da 3 mention");
}

TEST_F(TurkishMessagesTest, ShareTextsNameTheFirstCigaretteOnlyForOne) {
  const QString tags = "#smokefree #quitsmoking #Velmora #healthjourney";
  EXPECT_EQ(tr.social_media_achievement_cigarettes(1, tags, "@velmora"),
            "@velmora uygulamasında bir Başarı kazandım! 🚭 İlk sigarayı içmemeyi başardım 💪 " + tags);
  EXPECT_EQ(tr.social_media_achievement_cigarettes(0, tags, "@velmora"),
            "@velmora uygulamasında bir Başarı kazandım! 🚭 0 sigara içmemeyi başardım 💪 " + tags);
  EXPECT_EQ(tr.social_media_achievement_cigarettes(2, tags, "@velmora"),
            "@velmora uygulamasında bir Başarı kazandım! 🚭 2 sigara içmemeyi başardım 💪 " + tags);
  EXPECT_EQ(tr.social_media_achievement_cigarettes(1500, tags, "@velmora"),
            "@velmora uygulamasında bir Başarı kazandım! 🚭 1.500 sigara içmemeyi başardım 💪 " + tags);
}

// The handle comes before the count or the amount, where English names it after.
TEST_F(TurkishMessagesTest, TheHandleComesFirstInTheShareTexts) {
  EXPECT_EQ(tr.social_media_achievement_money("#t", "50 €", "@velmora"),
            "💰 @velmora desteğiyle sigarayı bırakarak 50 € tasarruf ettim 💸 #t");
  EXPECT_EQ(tr.social_media_achievement_daily_quit_time(3, "#t", "@velmora"),
            "🎉 @velmora desteğiyle 3 gündür sigara içmiyorum 🏆 #t");
  EXPECT_EQ(tr.social_media_achievement_monthly_quit_time("#t", 2, "@velmora"),
            "🎉 @velmora desteğiyle 2 aydır sigara içmiyorum 🏆 #t");
  EXPECT_EQ(tr.social_media_achievement_yearly_quit_time("#t", "@velmora", 1),
            "İlk bırakma yıl dönümüm! 🎂 @velmora desteğiyle bir yıldır sigara içmiyorum 🍰 #t");
  EXPECT_EQ(tr.social_media_achievement_yearly_quit_time("#t", "@velmora", 4),
            "Bırakma yıl dönümüm! 🎂 @velmora desteğiyle 4 yıldır sigara içmiyorum 🍰 #t");
}

TEST_F(TurkishMessagesTest, HoursAndSecondsShareTheirUnitLetter) {
  EXPECT_EQ(tr.time_ago_hours_simple(5), "5s");
  EXPECT_EQ(tr.time_ago_seconds_simple("5"), "5s");
  EXPECT_EQ(tr.time_ago_minutes_simple(5), "5d");
  EXPECT_EQ(tr.time_ago_days_simple(5), "5g");
  EXPECT_EQ(tr.date_time_achieved_human_format("1 Mayıs", "10:30"), "1 Mayıs 10:30 tarihinde başarıldı");
}

TEST_F(TurkishMessagesTest, SomeOnboardingTextsAreSingleLines) {
  EXPECT_EQ(tr.wizard2_box(), "Pakette kaç sigara vardı?");
  EXPECT_EQ(tr.wizard2_daily(), "Günde kaç sigara içtin?");
  EXPECT_EQ(tr.wizard2_price(), "Paketin fiyatı ne kadar?");
  EXPECT_EQ(tr.wizard_maths_your_first_month(), "Sigarasız birinci ayınız");
  EXPECT_TRUE(tr.wizard2_daily_present_tense().contains('\n'));
  EXPECT_FALSE(tr.social_media_tip("#t", "@velmora", "Su iç").contains(QChar(0x200B)));
}

TEST_F(TurkishMessagesTest, OnlyFiveTextsStayInEnglish) {
  const AppLocalizationsEn en;
  EXPECT_EQ(tr.ach_saved_money_400_title(), en.ach_saved_money_400_title());
  EXPECT_EQ(tr.ach_time_99_days_title(), en.ach_time_99_days_title());
  EXPECT_EQ(tr.health_source_nhs(), en.health_source_nhs());
  EXPECT_EQ(tr.time_ago_seconds_simple("7"), en.time_ago_seconds_simple("7"));
  EXPECT_EQ(tr.time_ago_years_simple(7), en.time_ago_years_simple(7));
  EXPECT_NE(tr.time_ago_hours_simple(7), en.time_ago_hours_simple(7));
  EXPECT_NE(tr.community_section_title_chat(), en.community_section_title_chat());
}

TEST_F(TurkishMessagesTest, EveryTurkishLocaleGetsThisCatalogue) {
  const auto catalogue = lookupAppLocalizations(Locale{"tr", "", "CY"});
  ASSERT_NE(dynamic_cast<const AppLocalizationsTr*>(catalogue.get()), nullptr);
  EXPECT_EQ(catalogue->localeName(), "tr");
}

}  // namespace
