/*
 * Takes pictures of the profile screens as a signed-in member sees them, once in light English and
 * once in dark Arabic, which also covers the right-to-left layout. SetUp() fills the account, back
 * end, cache and current quitter; the test then pushes one screen after another on a fresh window,
 * waits until it is ready, checks it and pops it.
 */
#include <gtest/gtest.h>

#include "quitter/data/current_quitter.h"
#include "quitter/usecase/profile/profile_test_support.h"
#include "quitter/usecase/profile/ui/avatar/avatar_sheet.h"
#include "quitter/usecase/profile/ui/edit/edit_profile_screen.h"
#include "quitter/usecase/profile/ui/my_profile/my_profile_screen.h"
#include "quitter/usecase/profile/ui/public_profile/public_user_profile_screen.h"
#include "testing/common/gallery_shot.h"

namespace {

// The profile screens of a signed-in member in the looks the gallery cannot show (it has no
// account nor back end); saved for a look with VELMORA_SCREENSHOTS.
class ProfileLooksTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    const qint64 ash = addAccount("Ash");
    community.details.insert("ash", {"Leiden, the Netherlands", "Walking every morning", false, {}});
    profilesBackend.visibility.insert(ash, "buddies");
    PublicUserProfile own = member("Ash");
    own.location = QStringLiteral("Leiden, the Netherlands");
    own.bio = QStringLiteral("Walking every morning <b>x</b> with @moss");
    // The same record goes into the cache and into the use case's answers, so a screen shows the
    // same data before and after its load.
    profiles->update(own);
    profileUseCase->answers.insert("ash", own);
    profileUseCase->answers.insert("moss", member("Moss"));
    signInAs(ash);
    setCurrentQuitter(Quitter(clock->now().addDays(-12), 20, 10, 6.0, std::nullopt));
  }
  void TearDown() override {
    // Cleared because the current quitter is global and would reach tests that follow.
    setCurrentQuitter(std::nullopt);
    ProfileTest::TearDown();
  }
};

TEST_F(ProfileLooksTest, SignedInScreens) {
  for (const auto& [language, dark] : {std::pair{"en", false}, std::pair{"ar", true}}) {
    ScreenFixture look(language, dark);
    // A failed ASSERT leaves this lambda and not the whole test, so the remaining screens are
    // still tried.
    const auto shoot = [&](QWidget* screen, const QString& shot, const QStringList& parts) {
      look.navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
      ASSERT_TRUE(QTest::qWaitFor(
          [&] {
            settle();
            auto* edit = qobject_cast<EditProfileScreen*>(screen);
            // The edit screen is ready once it has loaded and is idle. For other screens the cast
            // gives null and the first settle() is enough.
            return !edit || (edit->loaded() && !edit->isBusy());
          },
          5000));
      settle();
      checkGalleryShot(look, parts, shot, language, dark);
      // Popping returns the window to its own page before the next screen is pushed.
      look.navigator->pop(std::nullopt);
      settle();
    };
    shoot(new EditProfileScreen(0), "EditProfileScreen_signed_in",
          {"edit_profile_save", "visibility_public", "edit_profile_bio"});
    shoot(new MyProfileScreen(ComingFrom::home), "MyProfileScreen_signed_in",
          {"my_profile_share", "my_profile_public_data"});
    shoot(new PublicUserProfileScreen({"Moss", 3, std::nullopt, PublicUserProfileSource::chat, {}}),
          "PublicUserProfileScreen_signed_in", {"buddy_card_sample"});
    // The sheet is placed in a plain page so that it can go through the same push, check and pop
    // as the screens.
    auto* sheetPage = new QWidget;
    (new QVBoxLayout(sheetPage))->addWidget(new AvatarSheet(true, false, look.screen));
    shoot(sheetPage, "AvatarSheet_material", {"avatar_sheet_remove"});
  }
}

}  // namespace
