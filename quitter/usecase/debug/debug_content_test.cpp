/*
 * Drives the developer menu through clicks and checks both what reaches the services and what the
 * rows show afterwards. Each test opens the menu inside a page that also plays the window's
 * language cycling and records the calls it gets. Services and page handling come from the shared
 * test base, and choose() and current() work the dropdowns by object name. State that the menu
 * reads while it is built, such as a sign-in or a block on screenshots, has to be set before
 * openMenu().
 */
#include "quitter/usecase/debug/debug_content.h"

#include <QDir>
#include <QFile>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/disk/file_manager.h"
#include "common/theme/app_ui_preferences_provider.h"
#include "common/widget/snack_bar_messenger.h"
#include "quitter/infrastructure/locale_iteration.h"
#include "quitter/usecase/debug/debug_dropdown.h"
#include "quitter/usecase/debug/debug_switch.h"
#include "quitter/usecase/debug/debug_test_support.h"

namespace {

// Where the menu sits in the app: a page of a window that cycles its languages on demand.
class CyclingPage : public QWidget, public LocaleIteration {
 public:
  CyclingPage() { (new QVBoxLayout(this))->setContentsMargins(0, 0, 0, 0); }
  void startIterateThroughLocales() override {
    calls << "start";
    cycling = true;
  }
  void stopIterateThroughLocales() override {
    calls << "stop";
    cycling = false;
  }
  bool isIteratingThroughLocales() const override { return cycling; }

  // Keeps the calls in order, so that a test can tell one start and one stop from repeated ones.
  QStringList calls;
  bool cycling = false;
};

class DebugContentTest : public DebugToolsTest {
 protected:
  // The menu as the drawer opens it, on a page of its own.
  DebugContent* openMenu() {
    // `page` points to the page opened last; a test that opens the menu twice loses the first one
    // here.
    page = new CyclingPage;
    auto* content = new DebugContent;
    page->layout()->addWidget(content);
    open(page);
    return content;
  }

  // Opens the dropdown named `dropdown` and picks the option whose text starts with `text`.
  void choose(const QString& dropdown, const QString& text) {
    auto* menu = fixture.find<DebugDropdown>(dropdown);
    // A fatal failure leaves only this helper, not the test, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(menu) << dropdown.toStdString();
    fixture.click(menu->findChild<QAbstractButton*>("debug_dropdown_button"));
    ASSERT_TRUE(menu->isOpen());
    for (auto* option : menu->findChildren<QAbstractButton*>("debug_dropdown_option")) {
      // The first match wins, so with several rows for one language the earliest in the list is
      // picked.
      if (option->text().startsWith(text)) {
        fixture.click(option);
        return;
      }
    }
    FAIL() << "no option " << text.toStdString() << " in " << dropdown.toStdString();
  }

  // The text of the dropdown's current option.
  QString current(const QString& dropdown) const {
    // Empty when the stored value matches none of the options.
    return fixture.find<DebugDropdown>(dropdown)
        ->findChild<QAbstractButton*>("debug_dropdown_button")
        ->text();
  }

  QString snackBar() const {
    return SnackBarMessenger::of(const_cast<AppScope*>(&fixture.window))
        ->currentMessage()
        .value_or(QString());
  }

  CyclingPage* page = nullptr;
};

// The cases run on one menu, each from the state the last one left. "System default" comes last so
// that there is a stored "ar" for it to remove.
TEST_F(DebugContentTest, ALanguageChoiceStoresOnlyItsLanguageCode) {
  const struct {
    const char* row;
    std::optional<QString> stored;
    const char* shown;
  } cases[] = {
      {"pt - ", QString("pt"), "pt - "},
      {"zh - ", QString("zh"), "zh - "},
      {"ar - ", QString("ar"), "ar - "},
      {"System default", std::nullopt, "System default"},
  };
  openMenu();
  for (const auto& c : cases) {
    ASSERT_NO_FATAL_FAILURE(choose("debug_language", c.row));
    EXPECT_EQ(language->preferences().getSelectedLanguageCode(), c.stored) << c.row;
    // Only the start is compared, because the name after the dash is written in the app's
    // language, which each choice changes.
    EXPECT_TRUE(current("debug_language").startsWith(c.shown))
        << current("debug_language").toStdString();
  }
}

TEST_F(DebugContentTest, ChoosingTheBrazilianRowStoresPortugueseAndShowsThePlainRow) {
  openMenu();
  auto* menu = fixture.find<DebugDropdown>("debug_language");
  fixture.click(menu->findChild<QAbstractButton*>("debug_dropdown_button"));
  const QList<QAbstractButton*> options =
      menu->findChildren<QAbstractButton*>("debug_dropdown_option");
  // "System default", then the supported locales in the catalogue's order.
  const int brazil =
      static_cast<int>(AppLocalizations::supportedLocales().indexOf(Locale{"pt", {}, "BR"}));
  ASSERT_GE(brazil, 0);
  fixture.click(options.at(brazil + 1));
  EXPECT_EQ(language->preferences().getSelectedLanguageCode(), QString("pt"));
  EXPECT_TRUE(current("debug_language").startsWith("pt - "));
  // A stored code that no row has leaves none chosen.
  language->setAppLanguage(QString("xx"));
  // Gives the menu time to follow the change, which this time doesn't come from a click in it.
  ScreenFixture::settle();
  EXPECT_EQ(current("debug_language"), QString());
}

TEST_F(DebugContentTest, ThemeAndPlatformFollowTheChoice) {
  openMenu();
  ASSERT_NO_FATAL_FAILURE(choose("debug_theme", "Dark"));
  EXPECT_EQ(language->preferences().selectedAppTheme(), AppTheme::dark);

  EXPECT_EQ(current("debug_platform"), "System default");
  ASSERT_NO_FATAL_FAILURE(choose("debug_platform", "Android"));
  EXPECT_TRUE(platform->isAndroid());
  EXPECT_EQ(current("debug_platform"), "Android");
  // Removing the override brings back the test's own platform, which is iOS, as the last check
  // shows.
  ASSERT_NO_FATAL_FAILURE(choose("debug_platform", "System default"));
  EXPECT_FALSE(platform->wrappedPlatformOverride().has_value());
  EXPECT_TRUE(platform->isIOS());
}

TEST_F(DebugContentTest, TheCyclingSwitchStartsAndStopsTheWindowsCycling) {
  openMenu();
  auto* toggle = fixture.find<DebugSwitch>("debug_locale_cycling_switch");
  ASSERT_TRUE(toggle);
  EXPECT_FALSE(toggle->isChecked());
  fixture.click(toggle);
  // The second click goes to the row instead of the switch, to show that the row passes its press
  // on.
  fixture.click(fixture.find<QAbstractButton>("debug_locale_cycling"));
  EXPECT_EQ(page->calls, (QStringList{"start", "stop"}));
  EXPECT_FALSE(toggle->isChecked());
}

TEST_F(DebugContentTest, TheCredentialsEntryIsThereOnlyForASignedInAccount) {
  openMenu();
  EXPECT_FALSE(fixture.find<QWidget>("debug_entry_DebugCredentialsScreen"));
  EXPECT_TRUE(fixture.find<QWidget>("debug_entry_DebugNotificationsScreen"));
  signIn("dev");
  openMenu();
  // Searches the top page only, since the menu opened before the sign-in was built without this
  // entry.
  EXPECT_TRUE(fixture.topPage()->findChild<QWidget*>("debug_entry_DebugCredentialsScreen"));
}

TEST_F(DebugContentTest, ClearingTheTemporaryDirectorySaysWhetherItWorked) {
  // Has to come before the path is asked for and the menu clears it.
  FileManager::initAppDirectories();
  const QString temporary = waitForTask(FileManager().appTemporaryPath());
  QFile leftOver(temporary + "/shared.png");
  ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
  leftOver.close();
  openMenu();
  fixture.click(fixture.find<QAbstractButton>("debug_entry_clear_temporary_directory"));
  EXPECT_EQ(snackBar(), "Temporary directory cleared");
  EXPECT_FALSE(QFile::exists(temporary + "/shared.png"));

  // A file where the folder should be: it cannot be made again.
  ASSERT_TRUE(QDir(temporary).removeRecursively());
  QFile standIn(temporary);
  ASSERT_TRUE(standIn.open(QIODevice::WriteOnly));
  standIn.close();
  // Removes the first message, so that the text read below can only come from the second attempt.
  SnackBarMessenger::of(&fixture.window)->deleteLater();
  ScreenFixture::settle();
  fixture.click(fixture.find<QAbstractButton>("debug_entry_clear_temporary_directory"));
  EXPECT_TRUE(snackBar().startsWith("Temporary directory not cleared: could not clear "))
      << snackBar().toStdString();
}

TEST_F(DebugContentTest, TheScreenshotSwitchShowsWhatHoldsAndMovesOnceItIsDone) {
  // The block is made before the menu opens, so a checked switch proves that the state was read
  // from the service.
  waitForTask(noScreenshot->screenshotOff());
  openMenu();
  auto* toggle = fixture.find<DebugSwitch>("debug_screenshot_switch");
  EXPECT_TRUE(toggle->isChecked()) << "blocked before the menu opened";
  fixture.click(toggle);
  EXPECT_FALSE(toggle->isChecked());
  EXPECT_TRUE(noScreenshot->screenshotsAllowed());
  // Unchecking the switch allows screenshots, so the service's last call is "on".
  EXPECT_EQ(noScreenshot->calls.last(), "on");

  // Opened afresh, it still shows the real state: allowed.
  openMenu();
  EXPECT_FALSE(fixture.topPage()->findChild<DebugSwitch*>("debug_screenshot_switch")->isChecked());
}

TEST_F(DebugContentTest, AFailingScreenshotServiceLeavesTheSwitchAsItWas) {
  noScreenshot->fail = true;
  openMenu();
  auto* toggle = fixture.find<DebugSwitch>("debug_screenshot_switch");
  fixture.click(toggle);
  // The click alone would have checked the switch; it is unchecked because the handler puts it
  // back and the failed task never moves it.
  EXPECT_FALSE(toggle->isChecked());
  EXPECT_TRUE(noScreenshot->screenshotsAllowed());
}

}  // namespace
