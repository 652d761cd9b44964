#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/generated/app_localizations.h"
#include "common/generated/app_localizations_en.h"
#include "common/generated/app_localizations_sk.h"

namespace {

class SlovakMessagesTest : public testing::Test {
 protected:
  AppLocalizationsSk sk;
};

TEST_F(SlovakMessagesTest, OneForOneFewForTwoToFourOtherForTheRest) {
  EXPECT_EQ(sk.time_day(1), "1 deň");
  for (const qint64 count : {2, 3, 4}) EXPECT_EQ(sk.time_day(count), QString("%1 dni").arg(count));
  for (const qint64 count : {0, 5, 11, 21, 22, 104}) {
    EXPECT_EQ(sk.time_day(count), QString("%1 dní").arg(count));
  }
  EXPECT_EQ(sk.buddies_requests(1), "1 žiadosť");
  EXPECT_EQ(sk.notifications_new_chat_mentions(2), "2 zmienky v Velmora");
  EXPECT_EQ(sk.health_countdown_year(3), "Roky");
  EXPECT_EQ(sk.health_countdown_year(0), "Rokov");
}

struct SkCounter {
  const char* key;
  std::function<QString(const AppLocalizations&, qint64)> text;
  const char* one;
  const char* few;
  const char* other;
};

// The four moderation counters carry a many form for fractions: no whole count shows it.
TEST_F(SlovakMessagesTest, TheManyFormIsNeverChosenForWholeCounts) {
  const SkCounter counters[] = {
      {"admin_reporters", &AppLocalizations::admin_reporters, "%1 nahlasujúca osoba",
       "%1 nahlasujúce osoby", "%1 nahlasujúcich osôb"},
      {"admin_reports", &AppLocalizations::admin_reports, "%1 hlásenie", "%1 hlásenia", "%1 hlásení"},
      {"admin_reports_author_messages", &AppLocalizations::admin_reports_author_messages,
       "%1 nahlásená správa", "%1 nahlásené správy", "%1 nahlásených správ"},
      {"admin_reports_reporter_messages", &AppLocalizations::admin_reports_reporter_messages,
       "Nahlásil(a) %1 správu", "Nahlásil(a) %1 správy", "Nahlásil(a) %1 správ"},
  };
  std::vector<qint64> counts;
  for (qint64 count = 0; count <= 1000; ++count) counts.push_back(count);
  counts.insert(counts.end(), {1000000, 1000001, 1000002, 9223372036854775807});
  for (const SkCounter& counter : counters) {
    for (const qint64 count : counts) {
      const char* form = count == 1 ? counter.one : count >= 2 && count <= 4 ? counter.few : counter.other;
      ASSERT_EQ(counter.text(sk, count), QString::fromUtf8(form).arg(count)) << counter.key << " " << count;
    }
  }
}

TEST_F(SlovakMessagesTest, ShareTextsNameTheFirstCigaretteOnlyForOne) {
  const QString tags = "#smokefree #quitsmoking #Velmora #healthjourney";
  EXPECT_EQ(sk.social_media_achievement_cigarettes(1, tags, "@velmora"),
            "Nový úspech v @velmora! 🚭 Podarilo sa mi vyhnúť sa prvej cigarete 💪 " + tags);
  EXPECT_EQ(sk.social_media_achievement_cigarettes(3, tags, "@velmora"),
            "Nový úspech v @velmora! 🚭 Podarilo sa mi vyhnúť sa 3 cigaretám 💪 " + tags);
  EXPECT_EQ(sk.social_media_achievement_cigarettes(1500, tags, "@velmora"),
            "Nový úspech v @velmora! 🚭 Podarilo sa mi vyhnúť sa 1\u00a0500 cigaretám 💪 " + tags);
  EXPECT_EQ(sk.social_media_achievement_yearly_quit_time("#t", "@velmora", 5),
            "Moje nefajčiarske narodeniny! 🎂 Už 5 rokov bez fajčenia s podporou @velmora 🍰 #t");
}

TEST_F(SlovakMessagesTest, ValuesGoWhereTheSentenceNeedsThem) {
  EXPECT_EQ(sk.time_ago_minutes_simple(5), "5 min");
  EXPECT_EQ(sk.time_ago_years_simple(2), "2 r");
  // Like English, a zero-width space follows the light bulb.
  EXPECT_EQ(sk.social_media_tip("#t", "@velmora", "Pi vodu"),
            "💡\u200b Tip na odvykanie od fajčenia od @velmora 🚭\n«Pi vodu» #t");
  EXPECT_EQ(sk.share_stats_text("12", "dní", "240", "1. mája 2024", "60 €", "1 deň"),
            "🎉 Nefajčím od 1. mája 2024!\n💪 12 dní bez fajčenia\n🚫 240 vynechaných cigariet\n"
            "💰 60 € ušetrené\n⏳ 1 deň môjho času späť");
  EXPECT_EQ(sk.date_time_human_format("dnes", "10:30"), "dnes o 10:30");
}

TEST_F(SlovakMessagesTest, OnlyFourTextsStayInEnglish) {
  const AppLocalizationsEn en;
  EXPECT_EQ(sk.ach_saved_money_400_title(), en.ach_saved_money_400_title());
  EXPECT_EQ(sk.ach_time_99_days_title(), en.ach_time_99_days_title());
  EXPECT_EQ(sk.community_section_title_chat(), en.community_section_title_chat());
  EXPECT_EQ(sk.health_source_nhs(), en.health_source_nhs());
  EXPECT_NE(sk.mainscreen_help(), en.mainscreen_help());
}

TEST_F(SlovakMessagesTest, EverySlovakLocaleGetsThisCatalogue) {
  const auto catalogue = lookupAppLocalizations(Locale{"sk", "", "SK"});
  ASSERT_NE(dynamic_cast<const AppLocalizationsSk*>(catalogue.get()), nullptr);
  EXPECT_EQ(catalogue->localeName(), "sk");
}

}  // namespace
