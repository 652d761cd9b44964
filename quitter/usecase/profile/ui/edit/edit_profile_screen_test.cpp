/*
 * Checks the edit form from loading to saving, together with the length counter and the visibility
 * mapper it relies on. The fixture signs in one account with known details on a fake backend, and
 * each screen test pushes the real screen over the fixture's own page. A test sees that the screen
 * has closed when that page is on top again. Requests can be held or dropped by name, which lets
 * the tests act during a load or make a save fail once.
 */
#include "quitter/usecase/profile/ui/edit/edit_profile_screen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>

#include "common/widget/text/app_text_form_field.h"
#include "quitter/usecase/profile/data/profile_visibility_api_mapper.h"
#include "quitter/usecase/profile/profile_test_support.h"
#include "quitter/usecase/profile/ui/edit/overall_progress_visibility_radio_button.h"
#include "quitter/usecase/profile/ui/edit/text_form_length_counter.h"
#include "testing/qt_printers.h"

namespace {

TEST(TextFormLengthCounterTest, ShowsOnlyNearTheLimit) {
  // The boundary lies between these two: 500 - 450 leaves 50 and shows nothing, while 500 - 451
  // leaves 49 and shows the counter.
  EXPECT_EQ(TextFormLengthCounter::text(450, 500), "");
  EXPECT_EQ(TextFormLengthCounter::text(451, 500), "451/500");
  EXPECT_EQ(TextFormLengthCounter::text(0, 2000), "");
  EXPECT_EQ(TextFormLengthCounter::text(1951, 2000), "1951/2000");
}

TEST(ProfileVisibilityApiMapperTest, TheThreeValuesBothWaysAndNothingElse) {
  for (ProfileVisibility visibility :
       {ProfileVisibility::private_, ProfileVisibility::public_, ProfileVisibility::buddies}) {
    EXPECT_EQ(ProfileVisibilityApiMapper::fromApiValue(ProfileVisibilityApiMapper::toApiValue(visibility)),
              visibility);
  }
  EXPECT_EQ(ProfileVisibilityApiMapper::toApiValue(ProfileVisibility::buddies), "buddies");
  try {
    // Matching is case-sensitive: "Public" is refused although the enum has a public value, and
    // the message repeats the refused text.
    ProfileVisibilityApiMapper::fromApiValue("Public");
    FAIL() << "accepted";
  } catch (const std::invalid_argument& refused) {
    EXPECT_STREQ(refused.what(), "Unknown profile visibility api value: Public");
  }
}

class EditProfileScreenTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    // The account comes first because its id is the key for the visibility below. The details are
    // keyed by the nick in lower case.
    ash = addAccount("Ash");
    community.details.insert("ash", {"Leiden", "Walking", false, {}});
    profilesBackend.visibility.insert(ash, "buddies");
    signInAs(ash);
  }
  EditProfileScreen* open() {
    auto* screen = new EditProfileScreen(0);
    // The route takes over the screen, so the raw pointer returned here is good only while that
    // route lives.
    f.navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
    settle();
    return screen;
  }
  EditProfileScreen* openLoaded() {
    EditProfileScreen* screen = open();
    // Waits for both conditions, since a profile that has arrived while the screen is still busy
    // does not yet mean a usable form. EXPECT lets the helper return the screen even after a
    // timeout.
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen->loaded().has_value() && !screen->isBusy(); }, 5000));
    settle();
    return screen;
  }
  AppTextFormField* field(const QString& name) const {
    // The window can hold fields of the same name on hidden pages, so the first visible one is
    // taken. The result is null when none is visible.
    for (auto* found : f.window.findChildren<AppTextFormField*>(name)) {
      if (found->isVisible()) return found;
    }
    return nullptr;
  }
  bool dialogShown() const { return f.find<QWidget>("two_options_dialog") != nullptr; }

  qint64 ash = 0;
  ScreenFixture f;
};

TEST_F(EditProfileScreenTest, TheLoadedProfileFillsTheForm) {
  EditProfileScreen* screen = openLoaded();
  EXPECT_EQ(field("edit_profile_location")->text(), "Leiden");
  EXPECT_EQ(field("edit_profile_bio")->text(), "Walking");
  EXPECT_EQ(screen->selectedVisibility(), ProfileVisibility::buddies);
  EXPECT_TRUE(f.find<OverallProgressVisibilityRadioButton>("visibility_buddies")->isSelected());
  EXPECT_EQ(f.find<QLabel>("edit_profile_nick")->text(), "Ash");
}

TEST_F(EditProfileScreenTest, BackLeavesAtOnceUnlessSomethingChanged) {
  EditProfileScreen* screen = openLoaded();
  AppTextFormField* location = field("edit_profile_location");
  // Changes the text and then restores it: what counts is the difference from the loaded value,
  // not whether the field was touched.
  location->setText("Leiden, NL");
  location->setText("Leiden");
  screen->handleBackPress();
  settle();
  EXPECT_FALSE(dialogShown());
  EXPECT_EQ(f.topPage(), f.screen);
}

TEST_F(EditProfileScreenTest, ChangingOnlyTheVisibilityAsksBeforeLeaving) {
  EditProfileScreen* screen = openLoaded();
  f.click(f.find<QWidget>("visibility_public"));
  EXPECT_EQ(screen->selectedVisibility(), ProfileVisibility::public_);
  // The first attempt uses the system back and the second the screen's own back, so both paths are
  // shown to ask. Cancel keeps the screen, confirm leaves it.
  screen->handleSystemBack();
  settle();
  ASSERT_TRUE(dialogShown());
  f.click(f.find<QWidget>("two_options_dialog_cancel"));
  settle();
  EXPECT_EQ(f.topPage(), screen);
  screen->handleBackPress();
  settle();
  f.click(f.find<QWidget>("two_options_dialog_confirm"));
  settle();
  EXPECT_EQ(f.topPage(), f.screen);
}

TEST_F(EditProfileScreenTest, BackBeforeTheProfileLoadedLeavesAtOnce) {
  // Holds the load so that the back press arrives while the request is still pending.
  backend.holdNext("users/loadPrivateProfile");
  EditProfileScreen* screen = open();
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend.heldCount() == 1; }, 5000));
  screen->handleBackPress();
  settle();
  EXPECT_FALSE(dialogShown());
  EXPECT_EQ(f.topPage(), f.screen);
  // Lets the held answer go after the screen has been left, so the request does not stay pending.
  backend.releaseHeld();
}

TEST_F(EditProfileScreenTest, SavingSendsTheTextsAsTypedThenClosesWithTheSnackBar) {
  // Puts the member in the cache first, so the test can see that a save also updates the cached
  // copy.
  profiles->update(member("Ash"));
  openLoaded();
  field("edit_profile_location")->setText("  Utrecht ");
  field("edit_profile_bio")->setText("Line one\nline two ");
  f.click(f.find<QWidget>("visibility_private"));
  f.click(f.find<QWidget>("edit_profile_save"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.topPage() == f.screen; }, 5000));
  // value(0) yields a default request when none was sent, so the expectations below fail instead
  // of an index going out of range.
  const FakeBackend::Request save = backend.requestsTo("users/savePublicProfile").value(0);
  // The outer spaces and the line break must arrive unchanged; the form does not trim what was
  // typed.
  EXPECT_EQ(save.formValue("location"), QString("  Utrecht "));
  EXPECT_EQ(save.formValue("bio"), QString("Line one\nline two "));
  EXPECT_EQ(save.formValue("visibility"), QString("private"));
  EXPECT_EQ(profiles->load("ash")->location, QString("  Utrecht "));
  settle();
  EXPECT_EQ(f.find<QLabel>("snack_bar_text")->text(), "Your profile has been saved");
}

TEST_F(EditProfileScreenTest, SavingWithoutTheNickCachedStillSucceeds) {
  openLoaded();
  f.click(f.find<QWidget>("edit_profile_save"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.topPage() == f.screen; }, 5000));
  // The save must not create a cache entry for a nick that had none.
  EXPECT_FALSE(profiles->load("ash"));
}

TEST_F(EditProfileScreenTest, AFailedSaveKeepsTheTextsAndOffersToTryAgain) {
  EditProfileScreen* screen = openLoaded();
  field("edit_profile_location")->setText("Delft");
  // Only the next save is dropped, so the retry from the dialog gets through and the backend
  // counts two requests.
  backend.dropNext("users/savePublicProfile");
  f.click(f.find<QWidget>("edit_profile_save"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("error_dialog_button"); }, 5000));
  settle();
  EXPECT_FALSE(screen->isBusy());
  // Stops here if no visible field is left, because the next line dereferences it.
  ASSERT_NE(field("edit_profile_location"), nullptr);
  EXPECT_EQ(field("edit_profile_location")->text(), "Delft");
  f.click(f.find<QWidget>("error_dialog_button"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.topPage() == f.screen; }, 5000));
  EXPECT_EQ(backend.requestsTo("users/savePublicProfile").size(), 2);
  EXPECT_EQ(backend.requestsTo("users/savePublicProfile")[1].formValue("location"), QString("Delft"));
}

TEST_F(EditProfileScreenTest, AnUnknownVisibilityShowsTheError) {
  // Replaces the "buddies" set in SetUp with a value the mapper does not know. The test uses
  // open() because openLoaded() would wait for a profile that never arrives.
  profilesBackend.visibility.insert(ash, "friends");
  open();
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("error_dialog_button"); }, 5000));
  EXPECT_EQ(f.find<QLabel>("dialog_title")->text(), "Whoops!");
}

}  // namespace
