/*
 * Runs the feature's real screen registrations through the route generator and checks which page
 * opens. SetUp() declares the screens in an AppScreens singleton, openRoute() generates and pushes
 * a route, and shownText() reads a label of the page by its object name. Screens declared here but
 * missing from a test's routes are not opened.
 */
#include "quitter/usecase/profile/profile_registration.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "common/navigation/route.h"
#include "quitter/router/app_route_generator.h"
#include "quitter/router/app_screens.h"
#include "quitter/usecase/profile/profile_test_support.h"
#include "testing/qt_printers.h"

namespace {

class ProfileRegistrationTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    auto screens = std::make_shared<AppScreens>();
    // The range binds to a member of the temporary registration, which keeps the whole temporary
    // alive through the loop.
    for (const ScreenRegistration& screen : profileRegistration().screens) {
      screens->declare(screen.screenClass, screen.creator);
    }
    ServiceRegistry::instance().registerSingleton<AppScreens>(screens);
  }

  // The route's page, on top of the fixture's navigator.
  QWidget* openRoute(const QString& name) {
    std::unique_ptr<Route> route = AppRouteGenerator::onGenerateRoute(RouteSettings{name, {}});
    // Taken before the route is moved into the navigator, because the local pointer is null
    // afterwards.
    QWidget* page = route->page();
    f.navigator->push(std::move(route));
    settle();
    return page;
  }
  // A missing label and a hidden one both give an empty string, which is how the first case below
  // expects no expansion text.
  QString shownText(const QString& name) const {
    auto* label = f.find<QLabel>(name);
    return label && label->isVisible() ? label->text() : QString();
  }

  ScreenFixture f;
};

TEST_F(ProfileRegistrationTest, TheAccountNotificationsOpenTheirPagesWhichClose) {
  const struct {
    QString route;
    const char* screen;
    QString title;
    QString expansion;
  } cases[] = {
      {"/emailValidated", "UserEmailValidatedScreen", "Account activated", ""},
      {"/userBanned", "UserBannedScreen", "Account suspended",
       "If you think this is a mistake, write to us at support@velmora.example."},
      {"/userUnbanned", "UserUnbannedScreen", "Account restored",
       "If you have any questions, write to us at support@velmora.example."},
  };
  for (const auto& c : cases) {
    QWidget* page = openRoute(c.route);
    EXPECT_STREQ(page->metaObject()->className(), c.screen);
    EXPECT_EQ(shownText("account_page_title"), c.title) << c.screen;
    EXPECT_EQ(shownText("account_page_expansion"), c.expansion) << c.screen;
    f.click(f.find<QWidget>("account_page_close"));
    // The fixture's own screen is on top again, so each case starts from the same navigator state.
    EXPECT_EQ(f.topPage(), f.screen) << c.screen;
  }
}

TEST_F(ProfileRegistrationTest, TheProfileRouteOpensTheMembersProfile) {
  // The key is lower case because the fake use case lowers the nick before its lookup.
  profileUseCase->answers.insert("moss", member("Moss"));
  // The nick travels as a query parameter below a nested path, so this also covers its way into
  // the screen's arguments.
  QWidget* page = openRoute("/communityBuddies/userProfile?nick=Moss");
  ASSERT_STREQ(page->metaObject()->className(), "PublicUserProfileScreen");
  EXPECT_EQ(shownText("public_user_profile_nick"), "Moss");
}

}  // namespace
