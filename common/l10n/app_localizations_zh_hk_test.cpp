/*
 * Checks the Hong Kong Chinese catalogue in three ways. One test compares its whole message table
 * with the simplified one and expects the two to agree on exactly the listed keys. Two tests look
 * at single texts, the English cheer and the marked link, and the parameterized suite calls
 * message methods with sample arguments and compares the finished strings. The key list says only
 * that texts agree, not what they say, so the wording, the argument order and the special forms
 * for a count of 1 are pinned by the literals in the two suites.
 */
#include <gtest/gtest.h>

#include "common/generated/app_localizations_en.h"
#include "common/generated/app_localizations_zh.h"
#include "common/l10n/app_localizations_zh_test_support.h"

namespace {

// Passed whole as the hashtags argument and expected back unchanged at the end of the
// first-cigarette text. The other share cases pass the short "#t" instead, which shows that the
// hashtags come from the caller and not from the catalogue.
const QString kZhHkTags = QStringLiteral("#smokefree #quitsmoking #Velmora #healthjourney");
// The Cantonese share texts put this straight against the neighbouring characters, as in
// "我喺@velmora解鎖", while the simplified ones set spaces around it.
const QString kZhHkAccount = QStringLiteral("@velmora");

// The texts that Hong Kong writes exactly as the simplified catalogue does, sorted.
const QStringList kZhHkInheritedKeys = {
    "account_details_first_name", "account_details_last_name", "account_details_your_name",
    "ach_cigs_200_title", "ach_saved_time_60_min_title", "ach_time_05_days_title",
    "ach_time_2_years_title", "ach_time_365_days_title", "ach_time_99_days_title",
    "admin_reports_active", "admin_reports_banned", "admin_reports_original",
    "advanced_settings_theme_dark", "allow_notifications_button_allow",
    "calm_breathe_exercise_step_hold", "calm_breathe_exercise_step_well_done",
    "calm_breathe_hold_step_explanation", "change", "chat_mention_notification_prompt_no",
    "community_mute_user", "community_mute_user_done", "community_report_reason_something_else",
    "community_section_title_chat", "community_section_title_mentions", "countdown_you_did_it",
    "date_time_human_format", "day", "dialog_rate_title", "dictionary_part_of_speech_unknown",
    "download_your_data_safe_title", "duration_days_short", "duration_seconds_short",
    "duration_years_short", "error", "global_accept", "global_cancel", "global_done",
    "global_finish", "global_mute", "global_next", "global_no", "global_remove",
    "global_see_more", "global_share", "global_yes", "health_countdown_day",
    "health_countdown_month", "health_countdown_second", "health_countdown_year",
    "health_improvement", "health_improvements", "health_nicotine_bloodstream",
    "health_nicotine_bloodstream_third_person", "health_source_nhs", "heart_recovery_recent",
    "heart_recovery_unit", "live_session_live_now_label", "mainscreen_achievements",
    "mainscreen_health", "mentions", "mentions_zero_case_autowritten_message",
    "muted_users_unmute", "muted_users_unmute_done", "notification_cancer_title",
    "notification_health_title", "notifications", "overall_progress_per_day_label",
    "overall_progress_per_month_label", "overall_progress_per_year_label",
    "quitlines_sms_action", "see_all_achievements_simple", "see_all_the_achievements",
    "share_on_tiktok", "ssb_form_name", "ssb_quitline_read_more",
    "summary_title_initial_congrats", "time_ago_days_simple", "time_ago_seconds_simple",
    "time_ago_years_simple", "time_day", "time_second", "time_year", "tip_talk_to_someone_group",
    "user_profile_visibility_public_title"};

// Works in both directions: a Hong Kong text that comes to equal the simplified one must be added
// to the list, and one that stops being equal must be taken out. A change to the simplified
// catalogue can therefore fail this test too.
TEST(ZhHkCatalogueTest, AnswersTheSimplifiedTextForExactlyItsInheritedKeys) {
  // List equality also compares order. The helper sorts text keys and plural keys together by
  // character, so "ach_time_2_years_title" stands before "ach_time_365_days_title", and a new key
  // has to go in at its sorted place. A plural message counts as equal only when all six of its
  // forms match.
  EXPECT_EQ(zhKeysAnsweredLike(kMessagesZhhk, kMessagesZh), kZhHkInheritedKeys);
}

TEST(ZhHkCatalogueTest, KeepsTheEnglishCheerThatTheOtherChineseCataloguesTranslate) {
  EXPECT_EQ(AppLocalizationsZhHk().ach_saved_money_400_title(), AppLocalizationsEn().ach_saved_money_400_title());
  // The comparison with English alone would still pass if both catalogues changed together; the
  // literal fixes the wording itself.
  EXPECT_EQ(AppLocalizationsZhHk().ach_saved_money_400_title(), "Boom shakalaka!");
  EXPECT_EQ(AppLocalizationsZhHk().ach_time_99_days_title(), "KA-CHI-CHEN");
}

// The sign-out-of-all-devices phrase is the screen's only way to sign the other devices out.
TEST(ZhHkCatalogueTest, MarksTheSignOutOfAllDevicesLink) {
  // The helper returns the words between the asterisks without the asterisks. Comparing with a
  // one-element list therefore demands exactly one marked span: a lost mark gives an empty list
  // and a second marked phrase gives two entries, and both fail.
  EXPECT_EQ(zhMarkedSpans(AppLocalizationsZhHk().manage_devices_explanation()), QStringList{"登出所有裝置"});
}

// GoogleTest builds a fresh fixture for each case, so every case gets its own catalogue and none
// depends on the order in which they run.
class ZhHkTextTest : public testing::TestWithParam<ZhTextCase> {
 protected:
  // Handed to each case's function as a plain AppLocalizations, which lets one case type serve the
  // Hong Kong, Taiwan and simplified suites alike.
  AppLocalizationsZhHk hk;
};

TEST_P(ZhHkTextTest, AnswersTheHongKongText) {
  EXPECT_EQ(GetParam().text(hk), QString::fromUtf16(GetParam().expected));
}

// Spacing differs from message to message and is part of what is checked: "5分鐘" has no space after
// the number, while "1 則舉報" has one. The two cases with a count of 1 show that the numeral stays
// in the text.
INSTANTIATE_TEST_SUITE_P(
    CompactUnits, ZhHkTextTest,
    testing::Values(
        ZhTextCase{"minutes ago", [](const AppLocalizations& l) { return l.time_ago_minutes_simple(5); }, u"5分鐘"},
        ZhTextCase{"hours ago", [](const AppLocalizations& l) { return l.time_ago_hours_simple(3); }, u"3小時"},
        ZhTextCase{"days ago", [](const AppLocalizations& l) { return l.time_ago_days_simple(4); }, u"4天"},
        ZhTextCase{"two values",
                     [](const AppLocalizations& l) {
                       // Both values go in exactly as passed, spaces included; the catalogue adds
                       // only " 及 " between them. The simplified text joins with 和, so this key is
                       // absent from the inherited list.
                       return l.time_two_values_together(QStringLiteral("1 天"), QStringLiteral("2 小時"));
                     },
                     u"1 天 及 2 小時"},
        ZhTextCase{"reports 1", [](const AppLocalizations& l) { return l.admin_reports(1); }, u"1 則舉報"},
        ZhTextCase{"requests 1", [](const AppLocalizations& l) { return l.buddies_requests(1); }, u"1 個請求"},
        ZhTextCase{"mentions 2", [](const AppLocalizations& l) { return l.notifications_new_chat_mentions(2); },
                     u"在 Velmora 上有 2 次提及"},
        ZhTextCase{"terms", [](const AppLocalizations& l) { return l.create_user_i_accept_the_tos(); },
                     u"註冊即表示你同意我們的*服務條款*和*私隱政策*。"},
        ZhTextCase{"looking up", [](const AppLocalizations& l) { return l.dictionary_looking_for_word(); }, u"正在查詢定義…"}));

// The share texts are written in Cantonese.
INSTANTIATE_TEST_SUITE_P(
    CantoneseShareTexts, ZhHkTextTest,
    testing::Values(
        ZhTextCase{"first cigarette",
                     [](const AppLocalizations& l) { return l.social_media_achievement_cigarettes(1, kZhHkTags, kZhHkAccount); },
                     u"我喺@velmora解鎖咗一個成就！🚭 我成功避免咗我第一支香煙 💪 #smokefree #quitsmoking #Velmora #healthjourney"},
        ZhTextCase{"cigarettes",
                     [](const AppLocalizations& l) { return l.social_media_achievement_cigarettes(2500, QStringLiteral("#t"), kZhHkAccount); },
                     u"我喺@velmora解鎖咗一個成就！🚭 我成功避免咗 2,500 支香煙 💪 #t"},
        ZhTextCase{"one whole day",
                     [](const AppLocalizations& l) { return l.social_media_achievement_daily_quit_time(1, QStringLiteral("#t"), kZhHkAccount); },
                     u"🎉 有@velmora嘅支持，我已經足足一日冇食煙 🏆 #t"},
        ZhTextCase{"days",
                     [](const AppLocalizations& l) { return l.social_media_achievement_daily_quit_time(9, QStringLiteral("#t"), kZhHkAccount); },
                     u"🎉 有@velmora嘅支持，我已經冇食煙 9 日 🏆 #t"},
        ZhTextCase{"one whole month",
                     [](const AppLocalizations& l) { return l.social_media_achievement_monthly_quit_time(QStringLiteral("#t"), 1, kZhHkAccount); },
                     u"🎉 有@velmora嘅支持，我已經足足一個月冇食煙 🏆 #t"},
        ZhTextCase{"months",
                     [](const AppLocalizations& l) { return l.social_media_achievement_monthly_quit_time(QStringLiteral("#t"), 5, kZhHkAccount); },
                     u"🎉 有@velmora嘅支持，我已經冇食煙 5 個月 🏆 #t"},
        ZhTextCase{"first year",
                     [](const AppLocalizations& l) { return l.social_media_achievement_yearly_quit_time(QStringLiteral("#t"), kZhHkAccount, 1); },
                     u"我嘅第一個戒煙週年！🎂 有@velmora嘅支持，我已經一年冇食煙啦 🍰 #t"},
        ZhTextCase{"years",
                     [](const AppLocalizations& l) { return l.social_media_achievement_yearly_quit_time(QStringLiteral("#t"), kZhHkAccount, 2); },
                     u"係我嘅戒煙生日！🎂 有@velmora嘅支持，我已經冇食煙 2 年啦 🍰 #t"},
        ZhTextCase{"money",
                     [](const AppLocalizations& l) {
                       // The amount is the second argument and the account the third, yet the text
                       // names the account first. All three are strings, so swapping two of them
                       // would still compile and only the expected text would show it.
                       return l.social_media_achievement_money(QStringLiteral("#t"), QStringLiteral("HK$800"), kZhHkAccount);
                     },
                     u"💰 有@velmora嘅支持，我戒煙慳咗 HK$800 💸 #t"},
        ZhTextCase{"time saved",
                     [](const AppLocalizations& l) {
                       // Here the account is the second argument and the value the third, the
                       // reverse of the money message above.
                       return l.social_media_achievement_time_saved(QStringLiteral("#t"), kZhHkAccount, QStringLiteral("3 日"));
                     },
                     u"我喺@velmora解鎖咗一個成就，賺返 3 日 嘅生命時間 ⏰ #t"},
        ZhTextCase{"health",
                     [](const AppLocalizations& l) {
                       // The improvement text is the second argument and lands after the fixed
                       // sentence, just before the closing emoji and the hashtags.
                       return l.social_media_health(QStringLiteral("#t"), QStringLiteral("呼吸更輕鬆"), kZhHkAccount);
                     },
                     u"💚 有@velmora嘅支持，我嘅健康有改善 💪 呼吸更輕鬆 🧑\u200d⚕️ #t"},
        ZhTextCase{"stats",
                     [](const AppLocalizations& l) {
                       // The arguments run hashtags, address, statistics, and the text uses them
                       // in the opposite order: statistics, address, hashtags. This message names
                       // the app in its own wording and takes no account.
                       return l.social_media_stats(QStringLiteral("#t"), QStringLiteral("velmora.example"), QStringLiteral("12 日"));
                     },
                     u"同大家分享下我用 Velmora 戒煙嘅成果：\n\n12 日\n\nvelmora.example\n#t"},
        ZhTextCase{"tip",
                     [](const AppLocalizations& l) {
                       // The tip is the last argument; the catalogue supplies the «» quotes and
                       // the line break before them.
                       return l.social_media_tip(QStringLiteral("#t"), kZhHkAccount, QStringLiteral("飲多啲水"));
                     },
                     u"💡 呢度有個來自@velmora嘅戒煙小貼士 🚭\n«飲多啲水» #t"},
        ZhTextCase{"share stats",
                     [](const AppLocalizations& l) {
                       // Six strings in a row: day count, its unit, cigarettes, start date, money
                       // and regained time. The text opens with the fourth, the date, and then
                       // joins the first two as "12 日".
                       return l.share_stats_text(QStringLiteral("12"), QStringLiteral("日"), QStringLiteral("240"),
                                                 QStringLiteral("2024年5月1日"), QStringLiteral("HK$600"), QStringLiteral("1 日"));
                     },
                     u"🎉 我由 2024年5月1日 開始戒煙喇！\n💪 已經無食煙 12 日\n🚫 避免咗 240 支香煙\n💰 慳咗 HK$600\n⏳ 搵返 1 日 自己嘅時間"}));

}  // namespace
