#include <gtest/gtest.h>

#include <functional>
#include <typeindex>

#include "common/generated/app_localizations_en.h"
#include "common/generated/app_localizations_vi.h"

namespace {

class VietnameseMessagesTest : public testing::Test {
 protected:
  AppLocalizationsVi vi;
};

struct ViCountCase {
  const char* key;
  std::function<QString(const AppLocalizations&, qint64)> message;
  qint64 count;
  const char* expected;
};

void PrintTo(const ViCountCase& c, std::ostream* os) { *os << c.key << "(" << c.count << ")"; }

class VietnamesePluralTest : public testing::TestWithParam<ViCountCase> {};

// Vietnamese puts every count in "other"; messages without a one form show it for 1 too.
TEST_P(VietnamesePluralTest, SelectsTheFormTheCountReaches) {
  const AppLocalizationsVi vi;
  EXPECT_EQ(GetParam().message(vi, GetParam().count), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, VietnamesePluralTest,
    testing::Values(ViCountCase{"buddies_requests", &AppLocalizations::buddies_requests, 1, "1 yêu cầu"},
                    ViCountCase{"buddies_requests", &AppLocalizations::buddies_requests, 4, "4 yêu cầu"},
                    ViCountCase{"day", &AppLocalizations::day, 1, "ngày"},
                    ViCountCase{"time_day", &AppLocalizations::time_day, 1, "1 ngày"},
                    ViCountCase{"time_day", &AppLocalizations::time_day, 0, "0 ngày"},
                    ViCountCase{"time_day", &AppLocalizations::time_day, 1500, "1500 ngày"},
                    ViCountCase{"admin_reports_reporter_messages",
                                &AppLocalizations::admin_reports_reporter_messages, 1,
                                "Đã báo cáo 1 tin nhắn"},
                    ViCountCase{"health_countdown_month", &AppLocalizations::health_countdown_month, 1, "Tháng"},
                    ViCountCase{"health_countdown_month", &AppLocalizations::health_countdown_month, 6, "Tháng"}));

TEST_F(VietnameseMessagesTest, DailyQuitTimeHasItsOwnSentenceForOneDay) {
  EXPECT_EQ(vi.social_media_achievement_daily_quit_time(1, "#tags", "@velmora"),
            "🎉 Tôi đã không hút thuốc suốt một ngày nhờ sự hỗ trợ của @velmora 🏆 #tags");
  EXPECT_EQ(vi.social_media_achievement_daily_quit_time(0, "#tags", "@velmora"),
            "🎉 Tôi đã không hút thuốc trong 0 ngày nhờ sự hỗ trợ của @velmora 🏆 #tags");
  EXPECT_EQ(vi.social_media_achievement_daily_quit_time(21, "#tags", "@velmora"),
            "🎉 Tôi đã không hút thuốc trong 21 ngày nhờ sự hỗ trợ của @velmora 🏆 #tags");
}

TEST_F(VietnameseMessagesTest, OnlyTheCigarettesShareTextGroupsItsCount) {
  const QString tags = "#smokefree #quitsmoking #Velmora #healthjourney";
  EXPECT_EQ(vi.social_media_achievement_cigarettes(1, tags, "@velmora"),
            "Tôi đã mở khóa một thành tựu trên @velmora! 🚭 Tôi đã tránh được điếu thuốc đầu tiên 💪 " + tags);
  EXPECT_EQ(vi.social_media_achievement_cigarettes(1500, tags, "@velmora"),
            "Tôi đã mở khóa một thành tựu trên @velmora! 🚭 Tôi đã tránh được 1.500 điếu thuốc 💪 " + tags);
  EXPECT_EQ(vi.notification_happy_new_year_title(2025), "Chúc mừng năm 2025 không khói thuốc!");
}

TEST_F(VietnameseMessagesTest, RelativeTimesAreWholeWordsLikeTheDurations) {
  EXPECT_EQ(vi.time_ago_days_simple(3), "3 ngày");
  EXPECT_EQ(vi.time_ago_days_simple(3), vi.time_day(3));
  EXPECT_EQ(vi.time_ago_hours_simple(5), "5 giờ");
  EXPECT_EQ(vi.time_ago_seconds_simple("30"), "30 giây");
  EXPECT_EQ(vi.time_two_values_together("2 ngày", "3 giờ"), "2 ngày và 3 giờ");
}

TEST_F(VietnameseMessagesTest, ShareTextsKeepTheEnglishValueOrderAndEmoji) {
  EXPECT_EQ(vi.share_stats_text("12", "ngày", "240", "01/05/2024", "600.000 ₫", "1 ngày"),
            "🎉 Tôi đã không hút thuốc kể từ 01/05/2024!\n💪 12 ngày không hút thuốc\n🚫 Tránh được 240 "
            "điếu thuốc\n💰 Tiết kiệm 600.000 ₫\n⏳ Lấy lại 1 ngày thời gian của mình");
  EXPECT_EQ(vi.social_media_tip("#tags", "@velmora", "Uống nước"),
            QString::fromUtf16(u"💡\u200B Đây là một mẹo cai thuốc từ @velmora 🚭\n«Uống nước» #tags"));
  EXPECT_TRUE(vi.social_media_health("#tags", "Thở dễ hơn", "@velmora")
                  .contains(QString::fromUtf16(u"\U0001F9D1\u200D\u2695\uFE0F")));
  EXPECT_EQ(vi.create_user_i_accept_the_tos(),
            "Bằng việc đăng ký, bạn đồng ý với *Điều khoản dịch vụ* và *Chính sách quyền riêng tư* của chúng tôi.");
}

TEST_F(VietnameseMessagesTest, OnlyTheNamedKeysKeepTheEnglishText) {
  const AppLocalizationsEn en;
  EXPECT_EQ(vi.ach_time_99_days_title(), en.ach_time_99_days_title());
  EXPECT_EQ(vi.create_user_email(), "Email");
  EXPECT_EQ(vi.ssb_form_email(), "Email");
  EXPECT_NE(vi.type_email(), en.type_email());
  EXPECT_NE(vi.health_source_nhs(), en.health_source_nhs());
  EXPECT_NE(vi.heart_recovery_unit(), en.heart_recovery_unit());
}

TEST_F(VietnameseMessagesTest, EveryVietnameseLocaleGetsTheVietnameseCatalogue) {
  for (const Locale& locale : {Locale{"vi", "", ""}, Locale{"vi", "", "VN"}}) {
    const auto catalogue = lookupAppLocalizations(locale);
    EXPECT_EQ(std::type_index(typeid(*catalogue)), std::type_index(typeid(AppLocalizationsVi)));
    EXPECT_EQ(catalogue->localeName(), "vi");
  }
}

}  // namespace
