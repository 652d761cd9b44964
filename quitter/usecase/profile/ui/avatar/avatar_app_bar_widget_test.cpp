/*
 * Checks the avatar button and the avatar picture inside the profile test fixture. The first test
 * declares a plain page as the profile screen and records the arguments it receives. The second
 * keeps one MyAvatarWidget alive while the account changes.
 */
#include "quitter/usecase/profile/ui/avatar/avatar_app_bar_widget.h"

#include <gtest/gtest.h>

#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/profile/profile_test_support.h"
#include "quitter/usecase/profile/ui/avatar/my_avatar_widget.h"
#include "testing/qt_printers.h"

namespace {

class AvatarWidgetsTest : public ProfileTest {
 protected:
  ScreenFixture f;
};

TEST_F(AvatarWidgetsTest, TheButtonRunsItsActionsAroundOpeningTheProfileWithoutWaiting) {
  auto screens = std::make_shared<AppScreens>();
  QVariantMap given;
  screens->declare(ScreenNames::kMyProfile, [&given](const QVariantMap& arguments) {
    given = arguments;
    auto* page = new QWidget;
    page->setObjectName("my_profile_stand_in");
    return page;
  });
  ServiceRegistry::instance().registerSingleton<AppScreens>(screens);
  QStringList steps;
  auto* button = new AvatarAppBarWidget(
      ComingFrom::community, [&] { steps << "before:" + f.topPage()->objectName(); },
      [&] { steps << "after"; });
  f.screen->layout()->addWidget(button);
  settle();
  EXPECT_EQ(button->toolTip(), "Profile");
  f.click(button);
  // "after" is already listed while the profile page is still on top, which shows that the button
  // does not wait for it to close.
  EXPECT_EQ(steps, (QStringList{"before:first_screen", "after"}));
  EXPECT_EQ(f.topPage()->objectName(), "my_profile_stand_in");
  EXPECT_EQ(given.value("comingFrom").toString(), "community");
}

TEST_F(AvatarWidgetsTest, TheOwnPictureFollowsTheAccount) {
  // Built before the sign-in below, so the picture has to reach a widget that already exists.
  MyAvatarWidget avatar;
  EXPECT_FALSE(avatar.networkPicture());
  FakeAccounts::Account pictured;
  pictured.nick = "Ash";
  pictured.avatar = "ash.jpg";
  signInAs(accounts.addAccount(pictured).id);
  ASSERT_TRUE(avatar.networkPicture());
  EXPECT_TRUE(avatar.networkPicture()->toString().endsWith("file=ash.jpg&size=256&shape=scale"));
  waitForTask(credentials->removeCredentials());
  EXPECT_FALSE(avatar.networkPicture());
}

}  // namespace
