/*
 * Checks the Taiwan catalogue against the simplified one and against fixed wording. The first test
 * compares the two message tables and expects equal texts for exactly the listed keys. Two more
 * look at a line break and at the marked link, and the parameterized suite calls message methods
 * with sample arguments and compares the finished strings. Because the key test reads both tables,
 * editing a simplified text can fail it even when no Taiwan text has changed.
 */
#include <gtest/gtest.h>

#include "common/generated/app_localizations_zh.h"
#include "common/l10n/app_localizations_zh_test_support.h"

namespace {

// The texts that Taiwan writes exactly as the simplified catalogue does, sorted.
const QStringList kZhTwInheritedKeys = {
    "account_details_first_name", "account_details_last_name", "account_details_your_name",
    "ach_saved_money_400_title", "ach_saved_time_60_min_title", "ach_time_05_days_title",
    "ach_time_2_years_title", "ach_time_365_days_title", "ach_time_99_days_title",
    "admin_reports_active", "admin_reports_original", "advanced_settings_theme_dark",
    "allow_notifications_button_allow", "calm_breathe_exercise_step_hold",
    "calm_breathe_exercise_step_well_done", "calm_breathe_hold_step_explanation",
    "chat_mention_notification_prompt_no", "community_mute_user", "community_mute_user_done",
    "community_report_reason_something_else", "community_section_title_chat",
    "community_section_title_mentions", "countdown_you_did_it", "date_time_human_format", "day",
    "dialog_rate_title", "dictionary_examples", "dictionary_part_of_speech_unknown",
    "download_your_data_safe_title", "error", "global_accept", "global_cancel",
    "global_date_tomorrow", "global_done", "global_finish", "global_got_it", "global_mute",
    "global_next", "global_no", "global_remove", "global_see_more", "global_share", "global_yes",
    "health_countdown_day", "health_countdown_month", "health_countdown_second",
    "health_countdown_year", "health_improvement", "health_improvements",
    "health_nicotine_bloodstream", "health_nicotine_bloodstream_third_person",
    "health_source_nhs", "heart_recovery_recent", "heart_recovery_unit",
    "live_session_live_now_label", "live_session_notification_tomorrow_title", "main_time_saved",
    "mainscreen_achievements", "mainscreen_health", "manage_devices_unknown_location",
    "mentions", "muted_users_unmute", "muted_users_unmute_done", "notification_cancer_title",
    "notifications", "quitlines_sms_action", "see_all_achievements_simple",
    "see_all_the_achievements", "share_on_instagram", "share_on_tiktok",
    "special_days_notification_channel_description", "ssb_form_name", "ssb_quitline_read_more",
    "summary_title_initial_congrats", "time_day", "time_second", "time_two_values_together",
    "time_year", "tip_talk_to_someone_group", "user_profile_location",
    "user_profile_visibility_public_title"};

TEST(ZhTwCatalogueTest, AnswersTheSimplifiedTextForExactlyItsInheritedKeys) {
  // Order counts as well as content, since the helper returns its keys sorted. The list is not the
  // Hong Kong one: "time_two_values_together" is inherited here but not there, and
  // "admin_reports_banned" the other way round, so a key added to one list does not automatically
  // belong in the other.
  EXPECT_EQ(zhKeysAnsweredLike(kMessagesZhtw, kMessagesZh), kZhTwInheritedKeys);
}

// Taiwan writes the buddies invitation on one line where the simplified text breaks it.
TEST(ZhTwCatalogueTest, WritesTheBuddiesInvitationOnOneLine) {
  // The full literal leaves no room for a line break, and the next line shows that the simplified
  // text has exactly one. The two texts therefore differ, which is why this key is missing from
  // the inherited list.
  EXPECT_EQ(AppLocalizationsZhTw().buddies_empty_case_body(), "與夥伴連結，一起戒菸並彼此支持");
  EXPECT_EQ(AppLocalizationsZh().buddies_empty_case_body().count(u'\n'), 1);
}

TEST(ZhTwCatalogueTest, MarksTheSignOutOfAllDevicesLink) {
  // The marked words are the same as in Hong Kong, but the sentence belongs to this catalogue, so
  // its marks are checked separately.
  EXPECT_EQ(zhMarkedSpans(AppLocalizationsZhTw().manage_devices_explanation()), QStringList{"登出所有裝置"});
}

// Every case gets a new fixture and with it a new catalogue, so cases can be added or reordered
// freely.
class ZhTwTextTest : public testing::TestWithParam<ZhTextCase> {
 protected:
  AppLocalizationsZhTw tw;
};

TEST_P(ZhTwTextTest, AnswersTheTaiwanText) {
  // The function receives the catalogue as an AppLocalizations, and its result must match the
  // stored UTF-16 text in full.
  EXPECT_EQ(GetParam().text(tw), QString::fromUtf16(GetParam().expected));
}

// Several literals hold small differences from the other catalogues: "5 分鐘" has a space that Hong
// Kong omits, and the looking-up text ends in three full stops where the other two use the single
// character "…". The buddy requests for 1 and 3 differ only in the numeral.
INSTANTIATE_TEST_SUITE_P(
    QuotedTexts, ZhTwTextTest,
    testing::Values(
        ZhTextCase{"minutes ago", [](const AppLocalizations& l) { return l.time_ago_minutes_simple(5); }, u"5 分鐘"},
        ZhTextCase{"days ago", [](const AppLocalizations& l) { return l.time_ago_days_simple(4); }, u"4 天"},
        ZhTextCase{"boom", [](const AppLocalizations& l) { return l.ach_saved_money_400_title(); }, u"砰沙卡拉卡！"},
        ZhTextCase{"looking up", [](const AppLocalizations& l) { return l.dictionary_looking_for_word(); }, u"正在查詢定義..."},
        ZhTextCase{"reports 1", [](const AppLocalizations& l) { return l.admin_reports(1); }, u"1 則檢舉"},
        ZhTextCase{"requests 1", [](const AppLocalizations& l) { return l.buddies_requests(1); }, u"1 則邀請"},
        ZhTextCase{"requests 3", [](const AppLocalizations& l) { return l.buddies_requests(3); }, u"3 則邀請"},
        ZhTextCase{"terms", [](const AppLocalizations& l) { return l.create_user_i_accept_the_tos(); },
                     u"註冊即表示你同意我們的*服務條款*和*隱私權政策*。"},
        ZhTextCase{"one whole day",
                     [](const AppLocalizations& l) {
                       // The count comes first in this call, before hashtags and account. A count
                       // of 1 selects the wording for one whole day, which contains no numeral.
                       return l.social_media_achievement_daily_quit_time(1, QStringLiteral("#t"), QStringLiteral("@velmora"));
                     },
                     u"🎉 在 @velmora 的支援下，我已經整整一天沒有吸菸了 🏆 #t"},
        ZhTextCase{"first year",
                     [](const AppLocalizations& l) {
                       // Here the count comes last, after hashtags and account. A count of 1
                       // selects the first-birthday wording.
                       return l.social_media_achievement_yearly_quit_time(QStringLiteral("#t"), QStringLiteral("@velmora"), 1);
                     },
                     u"這是我的第一個戒菸生日！🎂 在 @velmora 的支援下，已經無菸滿一年 🍰 #t"},
        ZhTextCase{"share stats",
                     [](const AppLocalizations& l) {
                       // Date and money appear exactly as passed, so "2024/5/1" and "NT$600" show
                       // that their format is the caller's choice.
                       return l.share_stats_text(QStringLiteral("12"), QStringLiteral("天"), QStringLiteral("240"),
                                                 QStringLiteral("2024/5/1"), QStringLiteral("NT$600"), QStringLiteral("1 天"));
                     },
                     u"🎉 我從 2024/5/1 起就不抽菸了！\n💪 已經無菸 12 天\n🚫 已避免 240 支香菸\n💰 已省下 NT$600\n⏳ 已贏回 1 天 的時間"}));

}  // namespace
