/*
 * Tests the consent screen against a scripted consent manager whose answer the test gives by hand,
 * so the states before and after it can be looked at apart. The fixture opens the screen with the
 * question still pending.
 */
#include "quitter/usecase/settings/links/manage_data_tracking_screen.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "common/widget/button/app_text_button.h"
#include "quitter/usecase/settings/scripted_consent_test_support.h"
#include "quitter/usecase/settings/settings_pages_test_support.h"

namespace {

class ManageDataTrackingScreenTest : public SettingsPageTest {
 protected:
  void SetUp() override {
    SettingsPageTest::SetUp();
    // Registered before the screen is made, since its constructor asks the manager at once.
    ServiceRegistry::instance().registerSingleton<AdsConsentManager>(consent);
    screen = new ManageDataTrackingScreen;
    show(screen);
  }

  void answer(bool available) {
    consent->answer(available);
    fixture->settle();
  }

  std::shared_ptr<ScriptedConsent> consent = std::make_shared<ScriptedConsent>();
  ManageDataTrackingScreen* screen = nullptr;
};

}  // namespace

TEST_F(ManageDataTrackingScreenTest, WithoutAFormOnlyTheTitleShowsOnceTheCheckHasAnswered) {
  EXPECT_TRUE(screen->isLoading());
  answer(false);
  EXPECT_FALSE(screen->isLoading());
  EXPECT_FALSE(fixture->find<QWidget>("data_tracking_explanation"));
  EXPECT_FALSE(fixture->find<QWidget>("data_tracking_manage_button"));
  EXPECT_EQ(consent->questions, 1);
}

TEST_F(ManageDataTrackingScreenTest, WithAFormTheButtonReopensIt) {
  answer(true);
  auto* explanation = fixture->find<QLabel>("data_tracking_explanation");
  ASSERT_TRUE(explanation);
  EXPECT_TRUE(explanation->text().startsWith("We show ads"));
  auto* button = fixture->find<AppTextButton>("data_tracking_manage_button");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->text(), "Manage ad preferences");
  fixture->click(button);
  // The second tap shows the form again, while the question asked on opening is not repeated.
  fixture->click(button);
  EXPECT_EQ(consent->formsShown, 2);
  EXPECT_EQ(consent->questions, 1);
}

// Closed before the answer came: the answer finds no screen to change.
TEST_F(ManageDataTrackingScreenTest, AnAnswerAfterTheScreenClosedChangesNothing) {
  // Settling after the pop lets the screen go away before the answer arrives; the screen member
  // must not be used from here on.
  fixture->navigator->pop(std::nullopt);
  fixture->settle();
  answer(true);
  EXPECT_FALSE(fixture->find<QWidget>("data_tracking_explanation"));
}
