/*
 * Checks that route arguments survive the way from the registration's creators to the screens. A
 * test creates a screen by its registered name, pushes it on the fixture's navigator and finds its
 * widgets by object name. The report test goes on to the request that the fake back end receives.
 */
#include "quitter/usecase/moderation/moderation_registration.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "common/navigation/route.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/moderation/moderation_tab_bar.h"
#include "quitter/usecase/moderation/moderation_test_support.h"
#include "testing/common/screen_fixture.h"

namespace {

class ModerationRegistrationTest : public ModerationTest {
 protected:
  QWidget* create(const QString& screen, const QVariantMap& arguments) {
    // The loop's range keeps the temporary registration alive until the loop ends, so the
    // reference stays valid.
    for (const ScreenRegistration& registered : moderationRegistration().screens) {
      if (registered.screenClass == screen) return registered.creator(arguments);
    }
    ADD_FAILURE() << screen.toStdString();
    return nullptr;
  }
  // The route settings stay empty because the creator has already consumed the arguments.
  void push(ScreenFixture& f, QWidget* screen) {
    f.navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
    ScreenFixture::settle();
  }
};

// The id is 2^53 + 1, which a double would turn into 9007199254740992, so a lossy step on the way
// would show.
TEST_F(ModerationRegistrationTest, TheReportScreenTakesTheChatsArguments) {
  actAs(addMember("ana"));
  addMember("bo");
  ScreenFixture f;
  push(f, create(ScreenNames::kReportMessage,
                 {{"nick", "bo"},
                  {"id", QStringLiteral("9007199254740993")},
                  {"text", QStringList{"hello ", "@ana", "!"}}}));
  EXPECT_EQ(f.find<QLabel>("report_message_text")->text(), "hello @ana!");
  f.click(f.find<QWidget>("report_reason_0"));
  f.click(f.find<QWidget>("report_send"));
  // The request is sent asynchronously; ASSERT stops the test here, before first() could run on an
  // empty list.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !backend.requestsTo("users/report").isEmpty(); }, 5000));
  EXPECT_EQ(backend.requestsTo("users/report").first().queryValue("messageId"), "9007199254740993");
}

TEST_F(ModerationRegistrationTest, TheRoutesArgumentsReachTheirScreens) {
  ScreenFixture f;
  push(f, create(ScreenNames::kReportedUserBanned, {{"nick", ""}, {"extra", ""}}));
  EXPECT_EQ(f.find<QWidget>("reported_user_banned_nick"), nullptr) << "an empty nick is none";
  push(f, create(ScreenNames::kAdminUserProfile, {{"nick", "bo"}, {"tab", "moderationHistory"}}));
  // Indexes start at 0, so 2 is the third tab.
  EXPECT_EQ(f.find<ModerationTabBar>("admin_user_profile_tabs")->currentIndex(), 2);
}

}  // namespace
