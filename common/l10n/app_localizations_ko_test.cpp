/*
 * Checks the Korean catalogue against fixed texts. A parameterized test feeds rows of message,
 * count and expected text through the catalogue to cover the plural forms. Fixture tests cover
 * value order, digit grouping, emoji, bold marks and the keys that stay in English. The final test
 * starts from locales instead and checks that the lookup returns this catalogue for them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <typeindex>

#include "common/generated/app_localizations_en.h"
#include "common/generated/app_localizations_ko.h"

namespace {

class KoreanMessagesTest : public testing::Test {
 protected:
  AppLocalizationsKo ko;
};

// A row of the plural table; the test compares the message's result with the expected text and
// uses the key only for printing.
struct KoCountCase {
  const char* key;
  // Wraps a member function pointer of the base class, so the catalogue is passed as the first
  // argument and virtual dispatch selects the Korean override.
  std::function<QString(const AppLocalizations&, qint64)> message;
  qint64 count;
  const char* expected;
};

// Must share a namespace with KoCountCase, or GoogleTest would not find it and would print a
// failing row as bytes. With it, a row reads like time_month(12).
void PrintTo(const KoCountCase& c, std::ostream* os) { *os << c.key << "(" << c.count << ")"; }

class KoreanPluralTest : public testing::TestWithParam<KoCountCase> {};

// Korean puts every count in "other": only an exact 1 reaches a one form, and the moderation
// counters have none.
TEST_P(KoreanPluralTest, OnlyExactlyOneTakesTheOneForm) {
  // The parameterized fixture does not derive from KoreanMessagesTest, so the catalogue is created
  // here.
  const AppLocalizationsKo ko;
  EXPECT_EQ(GetParam().message(ko, GetParam().count), GetParam().expected);
}

// The day rows tell the two forms apart most clearly: 1 gives one word, while 0 and 2 both give
// another. For buddies_requests the forms read alike, so those rows pin only the text and the
// inserted number.
INSTANTIATE_TEST_SUITE_P(
    Counts, KoreanPluralTest,
    testing::Values(KoCountCase{"time_month", &AppLocalizations::time_month, 1, "1개월"},
                    KoCountCase{"time_month", &AppLocalizations::time_month, 0, "0개월"},
                    KoCountCase{"time_month", &AppLocalizations::time_month, 12, "12개월"},
                    KoCountCase{"buddies_requests", &AppLocalizations::buddies_requests, 1, "요청 1"},
                    KoCountCase{"buddies_requests", &AppLocalizations::buddies_requests, 3, "요청 3"},
                    KoCountCase{"admin_reporters", &AppLocalizations::admin_reporters, 1, "1명의 신고자"},
                    KoCountCase{"admin_reports", &AppLocalizations::admin_reports, 1, "1건의 신고"},
                    KoCountCase{"day", &AppLocalizations::day, 1, "날짜"},
                    KoCountCase{"day", &AppLocalizations::day, 2, "일"},
                    KoCountCase{"day", &AppLocalizations::day, 0, "일"},
                    KoCountCase{"notifications_new_chat_mentions",
                                &AppLocalizations::notifications_new_chat_mentions, 1, "Velmora 멘션 1개"},
                    KoCountCase{"notifications_new_chat_mentions",
                                &AppLocalizations::notifications_new_chat_mentions, 4, "Velmora 멘션 4개"},
                    KoCountCase{"time_day", &AppLocalizations::time_day, 1500, "1500일"}));

TEST_F(KoreanMessagesTest, LiveSessionRemindersNameTheTimeBeforeTheTitle) {
  // The title is the first argument but comes last in the sentence. Both are strings, so a mix-up
  // would compile and show only in the text.
  EXPECT_EQ(ko.live_session_notification_tomorrow_body("Q&A", "18:00"), "18:00에 Q&A");
  EXPECT_EQ(ko.live_session_notification_starts_at_body("Q&A", "18:00"), "18:00에 Q&A 시작");
}

TEST_F(KoreanMessagesTest, OnlyTheCigarettesShareTextGroupsItsCount) {
  const QString tags = "#smokefree #quitsmoking #Velmora #healthjourney";
  EXPECT_EQ(ko.social_media_achievement_cigarettes(1, tags, "@velmora"),
            "나는 @velmora에서 업적을 달성했어요! 🚭 첫 담배를 피우지 않았어요 💪 " + tags);
  // Grouping applies to this message alone among the counts tested: 1500 becomes "1,500" here, but
  // time_day gives "1500일".
  EXPECT_EQ(ko.social_media_achievement_cigarettes(1500, tags, "@velmora"),
            "나는 @velmora에서 업적을 달성했어요! 🚭 담배 1,500개비를 피우지 않았어요 💪 " + tags);
  // A year is not a quantity, so 2025 is expected without a separator.
  EXPECT_EQ(ko.notification_happy_new_year_title(2025), "담배 없는 2025년, 새해 복 많이 받으세요!");
}

TEST_F(KoreanMessagesTest, ShareTextsPlaceTheirValuesInKoreanOrder) {
  // The date is the fourth argument yet opens the text. The count and its unit arrive separately
  // and are joined with a space, as "12 일".
  EXPECT_EQ(ko.share_stats_text("12", "일", "240", "2024년 5월 1일", "₩60,000", "1일"),
            "🎉 저는 2024년 5월 1일부터 금연 중이에요!\n💪 금연 12 일\n🚫 피한 담배 240개비\n💰 "
            "₩60,000 저축함\n⏳ 제 시간을 1일 되찾았어요");
  EXPECT_EQ(ko.social_media_achievement_money("#tags", "₩60,000", "@velmora"),
            "💰 @velmora의 도움으로 금연해 ₩60,000를 절약했어요 💸 #tags");
  // Here the saved time is the last argument, unlike the money text above, whose last argument is
  // the handle.
  EXPECT_EQ(ko.social_media_achievement_time_saved("#tags", "@velmora", "3일"),
            "나는 3일의 삶을 되찾아 @velmora에서 업적을 달성했어요 ⏰ #tags");
  // The first year names its anniversary by number, while 2 below uses the general anniversary
  // sentence, so both forms need a check.
  EXPECT_EQ(ko.social_media_achievement_yearly_quit_time("#tags", "@velmora", 1),
            "금연 1주년이에요! 🎂 @velmora의 도움으로 담배 없이 1년을 보냈어요 🍰 #tags");
  EXPECT_EQ(ko.social_media_achievement_yearly_quit_time("#tags", "@velmora", 2),
            "금연 기념일이에요! 🎂 @velmora의 도움으로 담배 없이 2년을 보냈어요 🍰 #tags");
  EXPECT_EQ(ko.time_ago_hours_simple(5), "5시간");
}

TEST_F(KoreanMessagesTest, EmojiSequencesSurviveWhole) {
  EXPECT_EQ(ko.social_media_tip("#tags", "@velmora", "물을 마셔요"),
            "💡 @velmora에서 전하는 금연 팁이에요 🚭\n«물을 마셔요» #tags");
  // Compares the emoji as UTF-16 code units. The zero-width joiner and the variation selector
  // cannot be seen in an editor, so escapes show that both belong to the sequence.
  EXPECT_TRUE(ko.social_media_health("#tags", "숨쉬기가 편해졌어요", "@velmora")
                  .contains(QString::fromUtf16(u"\U0001F9D1\u200D\u2695\uFE0F")));
}

TEST_F(KoreanMessagesTest, BoldSpansAndSingleLineTexts) {
  EXPECT_EQ(ko.create_user_i_accept_the_tos(),
            "가입과 동시에 *사용 약관* 및 *개인정보 처리방침*에 동의하는 것으로 간주됩니다.");
  // The asterisks come from the message, not from the argument, so callers should pass the number
  // unmarked.
  EXPECT_EQ(ko.ssb_success_body("0800-1995"),
            "StopBewust에서 영업일 기준 3일 이내에 *0800-1995* 번호로 전화드려요");
  EXPECT_TRUE(ko.manage_devices_explanation().contains("*모든 기기에서 로그아웃*"));
  EXPECT_TRUE(ko.ssb_form_tos().contains("*서비스 약관*"));
  // These bodies must stay on one line. The text is streamed into the failure message because a
  // failed EXPECT_FALSE would otherwise show only the expression.
  for (const QString& text : {ko.allow_notifications_allowed_body(),
                              ko.allow_notifications_question_body(), ko.buddies_empty_case_body()}) {
    EXPECT_FALSE(text.contains('\n')) << text.toStdString();
  }
}

TEST_F(KoreanMessagesTest, OnlyTheNamedKeysKeepTheEnglishText) {
  const AppLocalizationsEn en;
  EXPECT_EQ(ko.ach_saved_money_400_title(), en.ach_saved_money_400_title());
  EXPECT_EQ(ko.health_source_nhs(), en.health_source_nhs());
  // A literal pins the wording itself, where the comparisons above would also pass if both
  // catalogues changed together.
  EXPECT_EQ(ko.faq(), "FAQ");
  // Inequality shows that the key has a text of its own, without fixing its wording.
  EXPECT_NE(ko.ach_time_99_days_title(), en.ach_time_99_days_title());
  EXPECT_NE(ko.heart_recovery_unit(), en.heart_recovery_unit());
  EXPECT_NE(ko.create_user_email(), en.create_user_email());
}

TEST_F(KoreanMessagesTest, EveryKoreanLocaleGetsTheKoreanCatalogue) {
  // The script and the region vary while the language stays the same, and the same catalogue is
  // expected each time.
  for (const Locale& locale : {Locale{"ko", "", ""}, Locale{"ko", "", "KR"}, Locale{"ko", "Kore", "KP"}}) {
    const auto catalogue = lookupAppLocalizations(locale);
    // typeid on the dereferenced result gives the runtime type, and type_index wraps it in a
    // comparable value.
    EXPECT_EQ(std::type_index(typeid(*catalogue)), std::type_index(typeid(AppLocalizationsKo)));
    EXPECT_EQ(catalogue->localeName(), "ko");
  }
}

}  // namespace
