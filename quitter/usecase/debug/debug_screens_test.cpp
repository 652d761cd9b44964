/*
 * Opens the developer screens in a phone-sized test window and checks what a user would read
 * there: texts, toasts, button states and the log lines. The fixture adds a fake remote config to
 * the services its base class registers, and a test registers further services before it opens a
 * screen that needs them. The tests then tap buttons by label and poll with waitUntil where the
 * effect completes on the event loop. Stored preferences are written and waited for before the
 * first screen reads them, because that order decides what is shown.
 */
#include <QLineEdit>

#include "common/theme/app_theme_data.h"
#include "common/theme/app_ui_preferences_provider.h"
#include "common/widget/button/app_button.h"
#include "platform/consent_information.h"
#include "platform/mobile_ads.h"
#include "platform/product_analytics.h"
#include "quitter/analytics/amplitude_initializer.h"
#include "quitter/analytics/logger.h"
#include "quitter/remote_config/firebase_remote_config_wrapper.h"
#include "quitter/usecase/ads/api/ads_consent_manager.h"
#include "quitter/usecase/debug/debug_ad_mob_consent_screen.h"
#include "quitter/usecase/debug/debug_amplitude_screen.h"
#include "quitter/usecase/debug/debug_credentials_screen.h"
#include "quitter/usecase/debug/debug_test_support.h"
#include "quitter/usecase/debug/design_system_screen.h"
#include "quitter/usecase/debug/logger_screen.h"
#include "testing/fake_remote_config.h"

namespace {

class DebugScreensTest : public DebugToolsTest {
 protected:
  // The base class goes first and registers the common services. The remote config's defaults are
  // then written and waited for, so a screen opened by a test finds them complete.
  void SetUp() override {
    DebugToolsTest::SetUp();
    auto& registry = ServiceRegistry::instance();
    registry.registerSingleton<FirebaseRemoteConfigWrapper>(
        std::make_shared<FirebaseRemoteConfigWrapper>(remote));
    waitForTask(remote->setDefaults(FirebaseRemoteConfigWrapper::defaults()));
  }

  // Finds the toast by object name. Without one it returns an empty string, so it can be polled
  // inside waitUntil before the toast has appeared.
  QString toast() const {
    const auto* label = fixture.window.findChild<QLabel*>("toast");
    return label ? label->text() : QString();
  }

  // Created with the fixture object, so it already exists when SetUp wraps it, and it stays
  // reachable for a test that wants to change a switch.
  std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
};

// Both tokens contain the same marker word, so one search through the joined texts catches either
// of them, in a label, a button or a tooltip.
TEST_F(DebugScreensTest, TheCredentialsScreenTellsWhetherATokenIsStoredNeverTheToken) {
  signIn("dev", "tok-SECRET-1", "tok-SECRET-2");
  open(new DebugCredentialsScreen(credentials->credentials()));
  const QStringList texts = shownTexts();
  EXPECT_FALSE(texts.join('\n').contains("SECRET")) << texts.join(" | ").toStdString();
  // The value is expected directly after its caption. A missing caption gives -1, and -1 + 1 = 0
  // would compare the first text of the window instead, so the test stops there.
  const qsizetype access = texts.indexOf("Access token:");
  ASSERT_GE(access, 0);
  EXPECT_EQ(texts.at(access + 1), "stored");
  EXPECT_TRUE(texts.contains("dev@example.org"));
  EXPECT_TRUE(texts.contains("null")) << "no avatar";
}

// Without credentials even the captions are left out, so the absence of one stands for the empty
// page.
TEST_F(DebugScreensTest, TheCredentialsScreenIsEmptyWithoutAnAccount) {
  open(new DebugCredentialsScreen(std::nullopt));
  EXPECT_FALSE(shownTexts().contains("Nick:"));
}

TEST_F(DebugScreensTest, TheAnalyticsScreenNeverShowsTheProjectKey) {
  const QString key = "0123456789abcdef0123456789abcdef";
  ServiceRegistry::instance().registerSingleton<AmplitudeInitializer>(
      std::make_shared<AmplitudeInitializer>(key));
  open(new DebugAmplitudeScreen);
  EXPECT_TRUE(fixture.find<QLabel>("amplitude_status")->text().contains("API Key: configured"));
  for (const char* label :
       {"Test amplitude connection", "Run Diagnostics", "Force enable tracking", "View Logs"}) {
    // A fatal assertion inside tap ends just tap, not this loop. A missing button is thus reported
    // while the remaining labels are still tried.
    tap(label);
    const QString all = shownTexts().join('\n');
    // Not even a part of it.
    EXPECT_FALSE(all.contains(key.left(8)) || all.contains(key.right(8))) << label;
  }
  // The loop above has already tapped the button that forces tracking on. Its effect may need the
  // event loop, so the status is polled rather than read once.
  EXPECT_TRUE(waitUntil([&] {
    return fixture.find<QLabel>("amplitude_status")->text().contains("Tracking Enabled: true");
  })) << "forced on although the remote switch is off";
}

// The stored lines have to be written before the first screen opens, since that opening is what
// fills the shared buffer.
TEST_F(DebugScreensTest, OneLogBufferReadOnceBehindBothScreens) {
  waitForTask(preferences->setString(Logger::kPreferenceKey, "[\"first\", \"second\"]"));
  open(new DebugAmplitudeScreen);
  EXPECT_TRUE(fixture.find<QWidget>("amplitude_logs")->isVisible());
  // Read at most once per process: a later write is not read.
  waitForTask(preferences->setString(Logger::kPreferenceKey, "[\"changed\"]"));
  auto* logs = new LoggerScreen;
  open(logs);
  EXPECT_EQ(logs->shownLines(), (QStringList{"first", "second"}));

  // Returns to the analytics screen underneath. Its button must be visible again, because tap
  // skips hidden buttons.
  fixture.navigator->pop(std::nullopt);
  ScreenFixture::settle();
  tap("Clear Logs");
  EXPECT_TRUE(waitUntil([&] { return !fixture.find<QWidget>("amplitude_logs")->isVisible(); }));
  // Clearing has to reach the stored copy as well as the screen: an empty JSON array remains, not
  // a missing key.
  EXPECT_EQ(preferences->getString(Logger::kPreferenceKey), QString("[]"));
  // A second screen is built because the first left the navigator with the pop. It shows that the
  // buffer itself is empty, not just the old view.
  auto* again = new LoggerScreen;
  open(again);
  EXPECT_TRUE(again->shownLines().isEmpty());
}

TEST_F(DebugScreensTest, TheLogScreensButtonEmptiesTheBuffer) {
  waitForTask(preferences->setString(Logger::kPreferenceKey, "[\"one\"]"));
  auto* logs = new LoggerScreen;
  open(logs);
  EXPECT_EQ(logs->shownLines(), QStringList{"one"});
  fixture.click(fixture.find<QAbstractButton>("logger_clear_button"));
  EXPECT_TRUE(waitUntil([&] { return logs->shownLines().isEmpty(); }));
  // A newly made Logger sees the empty list too, so the buffer belongs to the class and not to one
  // instance.
  EXPECT_TRUE(Logger().getLogs().isEmpty());
}

TEST_F(DebugScreensTest, TheDesignSystemShowsBothThemesWhateverTheAppsTheme) {
  // Both the stored preference and the window are set to dark. The light half can then pass only
  // if it carries a theme of its own.
  language->preferences().setTheme(AppTheme::dark);
  fixture.window.setTheme(std::make_shared<AppThemeData>(appThemeDark()));
  open(new DesignSystemScreen);
  const QWidget* light = fixture.find<QWidget>("design_system_light");
  const QWidget* dark = fixture.find<QWidget>("design_system_dark");
  ASSERT_TRUE(light && dark);
  const auto* lightColumn = light->findChild<QWidget*>("design_system_column");
  const auto* darkColumn = dark->findChild<QWidget*>("design_system_column");
  EXPECT_FALSE(AppThemeData::of(lightColumn).isDark());
  EXPECT_TRUE(AppThemeData::of(darkColumn).isDark());
  // Each half: four fields, and of each family one sample that reacts and one that does not.
  for (const QWidget* half : {light, dark}) {
    EXPECT_EQ(half->findChildren<QLineEdit*>().size(), 4);
    int enabled = 0;
    int disabled = 0;
    for (const AppButton* button : half->findChildren<AppButton*>()) {
      // A bool adds 0 or 1, so a sample counts only if its label and its state agree. One wrongly
      // disabled sample would give 6 instead of 7.
      if (button->text() == "Enabled button") enabled += button->isEnabled();
      if (button->text() == "Disabled button") disabled += !button->isEnabled();
    }
    // Seven is the number of button families in DesignSystemColumn: four named classes and three
    // plain AppButton kinds. A new family changes both numbers.
    EXPECT_EQ(enabled, 7);
    EXPECT_EQ(disabled, 7);
  }
}

TEST_F(DebugScreensTest, TheAdInspectorsErrorIsToldAndTheConsentStatusRead) {
  ServiceRegistry::instance().registerSingleton<MobileAds>(std::make_shared<MobileAds>());
  auto consent = std::make_shared<ConsentInformation>(preferences);
  ServiceRegistry::instance().registerSingleton<ConsentInformation>(consent);
  // Reads the status from the same ConsentInformation object that the test writes to, and its form
  // methods do nothing. A change of status therefore comes from the recorded answer or from the
  // reset button.
  class StatusOnly : public AdsConsentManager {
   public:
    explicit StatusOnly(std::shared_ptr<ConsentInformation> c) : m_consent(std::move(c)) {}
    QCoro::Task<> showConsentFormIfRequired(QWidget*) override { co_return; }
    QCoro::Task<bool> isConsentFormAvailable() override { co_return true; }
    QCoro::Task<> showConsentForm(QWidget*) override { co_return; }
    ConsentStatus getConsentStatus() const override { return m_consent->consentStatus(); }

   private:
    std::shared_ptr<ConsentInformation> m_consent;
  };
  ServiceRegistry::instance().registerSingleton<AdsConsentManager>(
      std::make_shared<StatusOnly>(consent));
  // Recorded before the screen opens, so the first status read already finds the answer.
  waitForTask(consent->recordAnswer(true));
  open(new DebugAdMobConsentScreen);
  EXPECT_EQ(fixture.find<QLabel>("debug_consent_status")->text(), "ConsentStatus.obtained");
  tap("Reset consent information");
  EXPECT_TRUE(waitUntil([&] { return toast() == "Consent information reset"; }));
  EXPECT_EQ(fixture.find<QLabel>("debug_consent_status")->text(), "ConsentStatus.required");
  // Real waiting does not move the virtual clock, so the test advances it itself before the next
  // toast is awaited. toast() returns the first label of that name, which makes a leftover one
  // matter.
  clock->advance(std::chrono::seconds(5));
  ScreenFixture::settle();
  tap("Open Ad Inspector");
  // Just the prefix is compared, as the rest is the error's own wording. On failure the toast
  // actually found is printed.
  EXPECT_TRUE(waitUntil([&] { return toast().startsWith("Ad Inspector error: "); }))
      << toast().toStdString();
}

}  // namespace
