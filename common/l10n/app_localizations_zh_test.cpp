/*
 * Checks which Chinese catalogue a locale is given and what the simplified catalogue says. The
 * lookup suite compares the runtime type of the returned object, while the text suites call
 * message methods on a simplified catalogue and compare whole strings. Between them they cover the
 * special forms for a count of 1, the places where arguments land, and plain wording. Number
 * formatting belongs to the message: 1000 cigarettes read "1,000", but 1000 seconds read "1000".
 * The last two tests cover the texts shared with English and the marked link.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "common/generated/app_localizations_en.h"
#include "common/generated/app_localizations_zh.h"
#include "common/l10n/app_localizations_zh_test_support.h"

namespace {

// The plural cases pass this whole and expect it unchanged at the end of the text; the
// argument-order cases use the short "#t" to keep their literals readable.
const QString kZhTags = QStringLiteral("#smokefree #quitsmoking #Velmora #healthjourney");
// Passed with its "@" included, since the catalogue adds only the spaces around it.
const QString kZhAccount = QStringLiteral("@velmora");

// Pairs a locale with the class expected for it. The type is held as std::type_index because
// std::type_info cannot be copied, and GoogleTest has to store the cases by value.
struct ZhLookupCase {
  Locale locale;
  std::type_index type;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// ZhLookupCase. Failures then name the locale, such as "zh_Hant_HK", instead of dumping the bytes
// of the struct.
void PrintTo(const ZhLookupCase& c, std::ostream* os) { *os << c.locale.toString().toStdString(); }

// Needs no members, because each case obtains its own catalogue from the lookup.
class ZhLookupTest : public testing::TestWithParam<ZhLookupCase> {};

TEST_P(ZhLookupTest, OnlyHongKongAndTaiwanGetTheTraditionalCatalogues) {
  // Kept in a variable so that the catalogue is still there when its type is read on the next
  // line.
  const auto catalogue = lookupAppLocalizations(GetParam().locale);
  // Dereferencing matters: typeid of the pointer itself would give the same answer for every
  // locale. The comparison is for the exact class, so a class derived from the expected one would
  // fail as well.
  EXPECT_EQ(std::type_index(typeid(*catalogue)), GetParam().type);
}

// The braces hold language, script and country in that order. Mainland China, Singapore and a
// missing country all expect the simplified class. The Taiwan case leaves the script empty, so the
// country alone must be enough to reach the traditional catalogue, while the Hong Kong case
// carries "Hant" too.
INSTANTIATE_TEST_SUITE_P(
    Countries, ZhLookupTest,
    testing::Values(ZhLookupCase{{"zh", "", "CN"}, typeid(AppLocalizationsZh)},
                    ZhLookupCase{{"zh", "", "SG"}, typeid(AppLocalizationsZh)},
                    ZhLookupCase{{"zh", "", ""}, typeid(AppLocalizationsZh)},
                    ZhLookupCase{{"zh", "Hant", "HK"}, typeid(AppLocalizationsZhHk)},
                    ZhLookupCase{{"zh", "", "TW"}, typeid(AppLocalizationsZhTw)}));

// Shared by the three text suites below; each case runs against a newly built catalogue.
class ZhTextTest : public testing::TestWithParam<ZhTextCase> {
 protected:
  AppLocalizationsZh zh;
};

TEST_P(ZhTextTest, AnswersTheSimplifiedText) {
  // Compares the complete string, so a changed space, punctuation mark or emoji fails just as a
  // changed word does.
  EXPECT_EQ(GetParam().text(zh), QString::fromUtf16(GetParam().expected));
}

// Chinese has no plural categories: only an exact 1 takes a message's one form.
INSTANTIATE_TEST_SUITE_P(
    Plurals, ZhTextTest,
    testing::Values(
        ZhTextCase{"requests 1", [](const AppLocalizations& l) { return l.buddies_requests(1); }, u"1 个请求"},
        ZhTextCase{"requests 0", [](const AppLocalizations& l) { return l.buddies_requests(0); }, u"0 个请求"},
        ZhTextCase{"reports 1", [](const AppLocalizations& l) { return l.admin_reports(1); }, u"1 条举报"},
        ZhTextCase{"reporter messages 1", [](const AppLocalizations& l) { return l.admin_reports_reporter_messages(1); },
                   u"已举报1条消息"},
        ZhTextCase{"day 1", [](const AppLocalizations& l) { return l.day(1); }, u"天"},
        ZhTextCase{"years 21", [](const AppLocalizations& l) { return l.time_year(21); }, u"21 年"},
        ZhTextCase{"seconds 1000", [](const AppLocalizations& l) { return l.time_second(1000); }, u"1000 秒"},
        ZhTextCase{"new year 2025", [](const AppLocalizations& l) { return l.notification_happy_new_year_title(2025); },
                   u"2025 年，无烟快乐！"},
        ZhTextCase{"one whole day",
                   [](const AppLocalizations& l) { return l.social_media_achievement_daily_quit_time(1, kZhTags, kZhAccount); },
                   u"🎉 在 @velmora 的支持下，我已经无烟整整一天 🏆 #smokefree #quitsmoking #Velmora #healthjourney"},
        ZhTextCase{"two days",
                   [](const AppLocalizations& l) { return l.social_media_achievement_daily_quit_time(2, kZhTags, kZhAccount); },
                   u"🎉 在 @velmora 的支持下，我已经无烟 2 天 🏆 #smokefree #quitsmoking #Velmora #healthjourney"},
        ZhTextCase{"first cigarette",
                   [](const AppLocalizations& l) { return l.social_media_achievement_cigarettes(1, kZhTags, kZhAccount); },
                   u"我在 @velmora 上解锁了一个成就！🚭 我成功避免了第一支香烟 💪 #smokefree #quitsmoking #Velmora #healthjourney"},
        ZhTextCase{"cigarettes grouped",
                   [](const AppLocalizations& l) { return l.social_media_achievement_cigarettes(1000, kZhTags, kZhAccount); },
                   u"我在 @velmora 上解锁了一个成就！🚭 我成功避免了 1,000 支香烟 💪 #smokefree #quitsmoking #Velmora #healthjourney"}));

// The account comes before the count or the amount, unlike English.
INSTANTIATE_TEST_SUITE_P(
    ArgumentOrder, ZhTextTest,
    testing::Values(
        ZhTextCase{"money",
                   [](const AppLocalizations& l) { return l.social_media_achievement_money(QStringLiteral("#t"), QStringLiteral("¥300"), kZhAccount); },
                   u"💰 在 @velmora 的支持下，我通过戒烟省下了 ¥300 💸 #t"},
        ZhTextCase{"months",
                   [](const AppLocalizations& l) { return l.social_media_achievement_monthly_quit_time(QStringLiteral("#t"), 4, kZhAccount); },
                   u"🎉 在 @velmora 的支持下，我已经无烟 4 个月 🏆 #t"},
        ZhTextCase{"first year",
                   [](const AppLocalizations& l) { return l.social_media_achievement_yearly_quit_time(QStringLiteral("#t"), kZhAccount, 1); },
                   u"这是我的第一个戒烟生日！🎂 在 @velmora 的支持下，我已经无烟一年了 🍰 #t"},
        ZhTextCase{"years",
                   [](const AppLocalizations& l) { return l.social_media_achievement_yearly_quit_time(QStringLiteral("#t"), kZhAccount, 3); },
                   u"这是我的戒烟生日！🎂 在 @velmora 的支持下，我已经无烟 3 年了 🍰 #t"},
        ZhTextCase{"share stats",
                   [](const AppLocalizations& l) {
                     // The start date is the fourth argument but opens the text. The first two,
                     // "12" and "天", are joined with a space, and the last, "1 天", goes in as one
                     // ready-made value.
                     return l.share_stats_text(QStringLiteral("12"), QStringLiteral("天"), QStringLiteral("240"), QStringLiteral("2024年5月1日"), QStringLiteral("¥600"), QStringLiteral("1 天"));
                   },
                   u"🎉 我从 2024年5月1日 起就不吸烟了！\n💪 已无烟 12 天\n🚫 已避免 240 支香烟\n💰 已节省 ¥600\n⏳ 已夺回 1 天 的时间"},
        ZhTextCase{"health",
                   [](const AppLocalizations& l) { return l.social_media_health(QStringLiteral("#t"), QStringLiteral("呼吸更轻松"), kZhAccount); },
                   u"💚 借助 @velmora，我的健康有所改善 💪 呼吸更轻松 🧑\u200d⚕️ #t"},
        ZhTextCase{"tip",
                   [](const AppLocalizations& l) { return l.social_media_tip(QStringLiteral("#t"), kZhAccount, QStringLiteral("多喝水")); },
                   u"💡 这里有一条来自 @velmora 的戒烟小贴士 🚭\n«多喝水» #t"},
        ZhTextCase{"achieved at",
                   [](const AppLocalizations& l) { return l.date_time_achieved_human_format(QStringLiteral("5月1日"), QStringLiteral("10:30")); },
                   u"于 5月1日 10:30 达成"}));

// The asterisks in the terms and call-back cases belong to the returned text: the catalogue leaves
// them in for its caller. In the call-back case they surround the argument, so "0800 1234" comes
// back as "*0800 1234*".
INSTANTIATE_TEST_SUITE_P(
    QuotedTexts, ZhTextTest,
    testing::Values(
        ZhTextCase{"minutes ago", [](const AppLocalizations& l) { return l.time_ago_minutes_simple(5); }, u"5分"},
        ZhTextCase{"hours ago", [](const AppLocalizations& l) { return l.time_ago_hours_simple(3); }, u"3小时"},
        ZhTextCase{"two values", [](const AppLocalizations& l) { return l.time_two_values_together(QStringLiteral("1 天"), QStringLiteral("2 小时")); },
                   u"1 天 和 2 小时"},
        ZhTextCase{"boom", [](const AppLocalizations& l) { return l.ach_saved_money_400_title(); }, u"砰沙卡拉卡！"},
        ZhTextCase{"chat", [](const AppLocalizations& l) { return l.community_section_title_chat(); }, u"聊天"},
        ZhTextCase{"cancel", [](const AppLocalizations& l) { return l.global_cancel(); }, u"取消"},
        ZhTextCase{"terms", [](const AppLocalizations& l) { return l.create_user_i_accept_the_tos(); },
                   u"注册即表示你同意我们的*服务条款*和*隐私政策*。"},
        ZhTextCase{"call back", [](const AppLocalizations& l) { return l.ssb_success_body(QStringLiteral("0800 1234")); },
                   u"StopBewust 将在三个工作日内通过 *0800 1234* 给你打电话"},
        ZhTextCase{"looking up", [](const AppLocalizations& l) { return l.dictionary_looking_for_word(); }, u"正在查询定义…"},
        ZhTextCase{"mentions", [](const AppLocalizations& l) { return l.notifications_new_chat_mentions(3); },
                   u"在 Velmora 上有 3 条提及"}));

// The two shared keys also stand in the inherited lists of the Hong Kong and Taiwan tests, so
// together these tests hold all three Chinese catalogues to the English text for them.
TEST(ZhCatalogueTest, KeepsTheEnglishTextWhereTheProductDoes) {
  const AppLocalizationsZh zh;
  const AppLocalizationsEn en;
  EXPECT_EQ(zh.ach_time_99_days_title(), en.ach_time_99_days_title());
  EXPECT_EQ(zh.health_source_nhs(), en.health_source_nhs());
  // Guards the opposite case: this title is translated here, and the Taiwan catalogue repeats that
  // translation, while Hong Kong keeps the English one.
  EXPECT_NE(zh.ach_saved_money_400_title(), en.ach_saved_money_400_title());
}

TEST(ZhCatalogueTest, MarksTheSignOutOfAllDevicesLink) {
  // Expects a single span, returned without its asterisks; a missing mark or a second marked
  // phrase changes the length of the list and fails.
  EXPECT_EQ(zhMarkedSpans(AppLocalizationsZh().manage_devices_explanation()), QStringList{"退出所有设备"});
}

}  // namespace
