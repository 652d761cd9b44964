/*
 * Checks the Japanese catalogue in two ways. Plural messages run as a parameterized test, where
 * each row pairs a message with a count and its expected text. The other tests use a fixture that
 * owns a catalogue and compare share texts, emoji, markup and kept English texts. The last test
 * asks the locale lookup for a catalogue and checks its dynamic type and its name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <typeindex>

#include "common/generated/app_localizations_en.h"
#include "common/generated/app_localizations_ja.h"

namespace {

class JapaneseMessagesTest : public testing::Test {
 protected:
  AppLocalizationsJa ja;
};

// One row of the plural table. The key does not take part in the comparison; it only names the
// message when the row is printed.
struct JaCountCase {
  const char* key;
  // Holds a pointer to a member function; std::function then takes the object as its first
  // argument. The virtual call still reaches the Japanese text although the pointer names the base
  // class.
  std::function<QString(const AppLocalizations&, qint64)> message;
  qint64 count;
  const char* expected;
};

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of JaCountCase. A row then prints as time_year(21) instead of as raw bytes.
void PrintTo(const JaCountCase& c, std::ostream* os) { *os << c.key << "(" << c.count << ")"; }

class JapanesePluralTest : public testing::TestWithParam<JaCountCase> {};

// Japanese puts every count in "other": only an exact 1 reaches a one form, and the moderation
// counters have none.
TEST_P(JapanesePluralTest, OnlyExactlyOneTakesTheOneForm) {
  // Built here because the parameterized fixture carries only the row, not a catalogue.
  const AppLocalizationsJa ja;
  EXPECT_EQ(GetParam().message(ja, GetParam().count), GetParam().expected);
}

// Rows for 1 beside another count show whether a message has its own one form: buddies_requests
// changes its word order between 1 and 3, while admin_reports keeps one pattern for 0 and 1. The
// 1500 row shows that time_day prints its digits ungrouped.
INSTANTIATE_TEST_SUITE_P(
    Counts, JapanesePluralTest,
    testing::Values(JaCountCase{"time_year", &AppLocalizations::time_year, 1, "1年"},
                    JaCountCase{"time_year", &AppLocalizations::time_year, 0, "0年"},
                    JaCountCase{"time_year", &AppLocalizations::time_year, 2, "2年"},
                    JaCountCase{"time_year", &AppLocalizations::time_year, 21, "21年"},
                    JaCountCase{"buddies_requests", &AppLocalizations::buddies_requests, 1, "申請1件"},
                    JaCountCase{"buddies_requests", &AppLocalizations::buddies_requests, 3, "3 件の申請"},
                    JaCountCase{"admin_reports", &AppLocalizations::admin_reports, 1, "1件の報告"},
                    JaCountCase{"admin_reports", &AppLocalizations::admin_reports, 0, "0件の報告"},
                    JaCountCase{"health_countdown_hour", &AppLocalizations::health_countdown_hour, 1, "時間"},
                    JaCountCase{"health_countdown_hour", &AppLocalizations::health_countdown_hour, 5, "時間"},
                    JaCountCase{"notifications_new_chat_mentions",
                                &AppLocalizations::notifications_new_chat_mentions, 1,
                                "Velmora でのメンションが1件"},
                    JaCountCase{"notifications_new_chat_mentions",
                                &AppLocalizations::notifications_new_chat_mentions, 7,
                                "Velmora でのメンションが7件"},
                    JaCountCase{"time_day", &AppLocalizations::time_day, 1500, "1500日"}));

TEST_F(JapaneseMessagesTest, OnlyTheCigarettesShareTextGroupsItsCount) {
  const QString tags = "#smokefree #quitsmoking #Velmora #healthjourney";
  EXPECT_EQ(ja.social_media_achievement_cigarettes(1, tags, "@velmora"),
            "@velmoraで実績を解除しました！ 🚭 最初のたばこを吸わずに済みました 💪 " + tags);
  EXPECT_EQ(ja.social_media_achievement_cigarettes(1500, tags, "@velmora"),
            "@velmoraで実績を解除しました！ 🚭 1,500本のたばこを吸わずに済みました 💪 " + tags);
  // The year must stay bare: grouping it like the cigarettes count would give "2,025".
  EXPECT_EQ(ja.notification_happy_new_year_title(2025), "たばこのない2025年を！");
}

// The argument order differs from method to method: the money text takes its tags first, the daily
// text its count first, and the yearly text its count last. Two swapped QString arguments would
// still compile, so the full sentences are compared.
TEST_F(JapaneseMessagesTest, ShareTextsPlaceTheirValuesInJapaneseOrder) {
  EXPECT_EQ(ja.share_stats_text("12", "日", "240", "2024年5月1日", "¥6,000", "1日"),
            "🎉 2024年5月1日から禁煙しています！\n💪 禁煙12日\n🚫 避けたたばこ：240本\n💰 "
            "節約額：¥6,000\n⏳ 取り戻した時間：1日");
  EXPECT_EQ(ja.social_media_achievement_money("#tags", "¥6,000", "@velmora"),
            "💰 @velmoraのサポートで禁煙して¥6,000を節約できました 💸 #tags");
  // One day has a sentence of its own, which marks a full day; 30 below goes through the general
  // form.
  EXPECT_EQ(ja.social_media_achievement_daily_quit_time(1, "#tags", "@velmora"),
            "🎉 @velmoraのサポートで、たばこなしで丸1日達成！ 🏆 #tags");
  EXPECT_EQ(ja.social_media_achievement_daily_quit_time(30, "#tags", "@velmora"),
            "🎉 @velmoraのサポートで、たばこなしで30日！ 🏆 #tags");
  EXPECT_EQ(ja.social_media_achievement_monthly_quit_time("#tags", 4, "@velmora"),
            "🎉 @velmoraのサポートで、たばこなしで4か月！ 🏆 #tags");
  EXPECT_EQ(ja.social_media_achievement_yearly_quit_time("#tags", "@velmora", 3),
            "禁煙記念日です！ 🎂 @velmoraのサポートで禁煙してから3年が経ちました 🍰 #tags");
  EXPECT_EQ(ja.date_time_achieved_human_format("5月1日", "10:30"), "5月1日の10:30に達成");
}

TEST_F(JapaneseMessagesTest, EmojiSequencesSurviveWhole) {
  // A plain space after the light bulb here, where English has a zero-width space; the health
  // worker emoji keeps its joiner.
  EXPECT_EQ(ja.social_media_tip("#tags", "@velmora", "水を飲もう"),
            "💡 @velmoraから禁煙のヒント！ 🚭\n«水を飲もう» #tags");
  // The escapes make the invisible characters visible in the source: a person, a zero-width
  // joiner, a medical symbol and a variation selector. Without the joiner the emoji would fall
  // apart into two.
  EXPECT_TRUE(ja.social_media_health("#tags", "呼吸がラクに", "@velmora")
                  .contains(QString::fromUtf16(u"\U0001F9D1\u200D\u2695\uFE0F")));
}

TEST_F(JapaneseMessagesTest, BoldSpansAndLineBreaksAreWhereTheScreensExpectThem) {
  EXPECT_EQ(ja.create_user_i_accept_the_tos(),
            "登録すると、*利用規約*と*プライバシーポリシー*に同意したものとみなされます。");
  // The caller passes the bare number and the message adds the asterisks around it.
  EXPECT_EQ(ja.ssb_success_body("0800-1995"), "3営業日以内に StopBewust から *0800-1995* でお電話します");
  EXPECT_TRUE(ja.manage_devices_explanation().contains("*すべてのデバイスからログアウト*"));
  EXPECT_EQ(ja.buddies_empty_case_body(), "バディとつながって、一緒に禁煙し、支え合いましょう");
}

TEST_F(JapaneseMessagesTest, OnlyTheNamedKeysKeepTheEnglishText) {
  const AppLocalizationsEn en;
  EXPECT_EQ(ja.ach_time_99_days_title(), en.ach_time_99_days_title());
  EXPECT_EQ(ja.health_source_nhs(), en.health_source_nhs());
  // These checks prove only that the text differs from English, not what it says.
  EXPECT_NE(ja.health_source_who(), en.health_source_who());
  EXPECT_NE(ja.heart_recovery_unit(), en.heart_recovery_unit());
  EXPECT_NE(ja.ach_saved_money_400_title(), en.ach_saved_money_400_title());
  EXPECT_NE(ja.create_user_email(), en.create_user_email());
}

TEST_F(JapaneseMessagesTest, EveryJapaneseLocaleGetsTheJapaneseCatalogue) {
  // Covers a bare language, a region, and a script with a foreign region; none of them may change
  // the catalogue chosen.
  for (const Locale& locale : {Locale{"ja", "", ""}, Locale{"ja", "", "JP"}, Locale{"ja", "Jpan", "US"}}) {
    const auto catalogue = lookupAppLocalizations(locale);
    EXPECT_EQ(std::type_index(typeid(*catalogue)), std::type_index(typeid(AppLocalizationsJa)));
    EXPECT_EQ(catalogue->localeName(), "ja");
  }
}

}  // namespace
