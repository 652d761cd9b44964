/*
 * Drives the appearance settings screen as a user would and checks what it stores, reports and
 * shows. SetUp puts a new screen on show; the helpers then find rows and sheet tiles by object
 * name, click them and read their labels. An open sheet stays up until a tile is chosen or the
 * navigator pops it, so a test that opens several closes each one first. Results are read from
 * three sides: the UI preferences, the fake analytics and the row's own value text.
 */
#include "quitter/usecase/settings/appearance/advanced_settings_screen.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "common/theme/app_ui_preferences_provider.h"
#include "common/widget/modal_route_page.h"
#include "quitter/usecase/settings/settings_ink_well.h"
#include "quitter/usecase/settings/settings_pages_test_support.h"

namespace {

class AdvancedSettingsScreenTest : public SettingsPageTest {
 protected:
  void SetUp() override {
    SettingsPageTest::SetUp();
    show(new AdvancedSettingsScreen);
  }

  AppUiPreferencesProvider& preferences() { return services->language.preferences(); }

  QWidget* row(const char* name) { return fixture->find<QWidget>(name); }
  QString rowValue(const char* name) {
    return row(name)->findChild<QLabel*>("advanced_settings_row_value")->text();
  }

  // The name belongs to the whole row, but the tap is handled by the ink well inside it, so the
  // click goes to that child.
  void openSheet(const char* rowName) {
    fixture->click(row(rowName)->findChild<SettingsInkWell*>());
  }
  // Null when no sheet is open or the index is past the last tile; the loops below use that null
  // as their end.
  QWidget* tile(int index) {
    return fixture->find<QWidget>(QStringLiteral("bottom_sheet_option_%1").arg(index));
  }
  // Walks from tile 0 until a position has no tile: three options mean four lookups and three
  // labels. With no sheet open the list is empty.
  QStringList sheetLabels() {
    QStringList labels;
    for (int i = 0; QWidget* t = tile(i); ++i) labels << t->findChild<QLabel*>()->text();
    return labels;
  }
  // The position of the tile that carries the check mark, -1 for none.
  int markedTile() {
    for (int i = 0; QWidget* t = tile(i); ++i) {
      if (t->findChild<QWidget*>("bottom_sheet_option_selected")) return i;
    }
    return -1;
  }
  // A failed ASSERT_TRUE returns from this helper only, not from the test that called it, and it
  // needs the return type to be void.
  void choose(int index) {
    QWidget* chosen = tile(index);
    ASSERT_TRUE(chosen) << index;
    fixture->click(chosen);
  }
};

// The position here is also the tile's index, which the tests below rely on: 0 is the system
// default, 5 Deutsch, 19 and 20 the two kinds of Portuguese, 28 and 29 the first two Chinese
// entries. A language added in the middle shifts the numbers after it.
const QStringList kLanguageLabels{
    "System default", "العربية", "Català", "Česky", "Dansk", "Deutsch", "Ελληνικά", "English",
    "Español", "Français", "עברית", "हिन्दी, हिंदी", "Magyar", "Bahasa Indonesia", "Italiano",
    "日本語", "한국어", "Nederlands", "Polski", "Português (Portugal)", "Português (Brasil)",
    "Română", "Русский язык", "Slovenčina", "ไทย", "Türkçe", "Українська", "Tiếng Việt",
    "简体中文", "廣東話", "繁體中文"};

}  // namespace

TEST_F(AdvancedSettingsScreenTest, ListsTheThirtyOneLanguageOptionsInOrder) {
  EXPECT_EQ(rowValue("advanced_settings_language_row"), "System default");
  openSheet("advanced_settings_language_row");
  EXPECT_EQ(sheetLabels(), kLanguageLabels);
  // With no language stored, the check mark belongs to the system default.
  EXPECT_EQ(markedTile(), 0);
}

namespace {
struct LanguageChoice {
  int tile;
  // Empty means that no language is stored, which is what the system default leaves behind.
  std::optional<QString> stored;
};
}  // namespace

// Each choice stores the option's text form, and the row and the sheet then show it.
TEST_F(AdvancedSettingsScreenTest, StoresTheChosenLanguageAndShowsIt) {
  // The regional "pt_BR" comes before the plain "pt", so a region left over from the first choice
  // would show. The system default comes last, when there is a language to clear.
  const QList<LanguageChoice> choices{{20, "pt_BR"}, {19, "pt"}, {28, "zh"}, {29, "zh_HK"},
                                      {5, "de"},     {0, std::nullopt}};
  for (const LanguageChoice& choice : choices) {
    SCOPED_TRACE(choice.tile);
    openSheet("advanced_settings_language_row");
    choose(choice.tile);
    EXPECT_EQ(preferences().getSelectedLanguageCode(), choice.stored);
    EXPECT_EQ(rowValue("advanced_settings_language_row"), kLanguageLabels[choice.tile]);
    // The mark is set while the tiles are built, so the sheet has to be opened anew to see the
    // stored choice.
    openSheet("advanced_settings_language_row");
    EXPECT_EQ(markedTile(), choice.tile);
    // Closes the sheet without choosing, so that the next round starts from the page and finds no
    // tiles of this one.
    fixture->navigator->pop(std::nullopt);
    fixture->settle();
  }
  // System default after a language keeps "language": null, so the device's language applies.
  const QByteArray record = preferences().preferences()->toJsonText();
  EXPECT_TRUE(record.contains("\"language\":null")) << record.toStdString();
}

TEST_F(AdvancedSettingsScreenTest, ACodeOutsideTheListReadsAsSystemDefault) {
  // Written straight to the preferences, not through the sheet, so the row must both follow the
  // change and cope with a code it has no option for.
  preferences().setLanguageCode(QStringLiteral("sv"));
  fixture->settle();
  EXPECT_EQ(rowValue("advanced_settings_language_row"), "System default");
}

TEST_F(AdvancedSettingsScreenTest, ThemeChoiceIsReportedBeforeTheStoreChanges) {
  QStringList eventsWhenStored;
  // Copies the event names at the moment the store announces its change. Were the event sent after
  // the store, this copy would still be empty and the comparison below would fail.
  QObject::connect(&preferences(), &AppUiPreferencesProvider::changed, [&] {
    eventsWhenStored = services->analytics->eventNames();
  });
  EXPECT_EQ(rowValue("advanced_settings_theme_row"), "System default");
  openSheet("advanced_settings_theme_row");
  EXPECT_EQ(sheetLabels(), QStringList({"System default", "Light", "Dark"}));
  choose(2);
  EXPECT_EQ(preferences().selectedAppTheme(), AppTheme::dark);
  ASSERT_EQ(services->analytics->events.size(), 1);
  EXPECT_EQ(services->analytics->events[0].name, "theme_changed");
  EXPECT_EQ(services->analytics->events[0].parameters, QJsonObject({{"selected", "dark"}}));
  EXPECT_EQ(eventsWhenStored, QStringList{"theme_changed"});
  EXPECT_EQ(rowValue("advanced_settings_theme_row"), "Dark");
}

TEST_F(AdvancedSettingsScreenTest, LanguageChoiceIsReportedEvenWhenItIsTheSameAgain) {
  // The second round picks the language already stored, so a report sent only on a real change
  // would give one event instead of two.
  for (int i = 0; i < 2; ++i) {
    openSheet("advanced_settings_language_row");
    choose(5);
  }
  ASSERT_EQ(services->analytics->events.size(), 2);
  for (const FakeAnalytics::Event& event : services->analytics->events) {
    EXPECT_EQ(event.name, "language_changed");
    EXPECT_TRUE(event.parameters.isEmpty());
  }
}

TEST_F(AdvancedSettingsScreenTest, ADismissedSheetSendsNothingAndChangesNothing) {
  for (const char* name : {"advanced_settings_theme_row", "advanced_settings_language_row"}) {
    openSheet(name);
    // Shows that the sheet did open; without this the check for a missing tile below would pass
    // even if the row did nothing.
    ASSERT_TRUE(tile(0));
    fixture->navigator->pop(std::nullopt);
    fixture->settle();
    EXPECT_FALSE(tile(0));
  }
  EXPECT_TRUE(services->analytics->events.isEmpty());
  EXPECT_EQ(preferences().selectedAppTheme(), AppTheme::system);
  EXPECT_EQ(preferences().getSelectedLanguageCode(), std::nullopt);
}

// A locale the list does not know is named by the platform in the app's language, else by its
// code; the first letter always in upper case.
TEST(AdvancedSettingsLanguageLabelTest, FallsBackToThePlatformsNameThenTheCode) {
  // A language with a known name of its own keeps it, whatever the app's language: "Polski", not
  // "Polish".
  EXPECT_EQ(AdvancedSettingsScreen::languageDisplayName({"pl", {}, {}}, {"en", {}, {}}), "Polski");
  EXPECT_EQ(AdvancedSettingsScreen::languageDisplayName({"fil", {}, {}}, {"en", {}, {}}),
            "Filipino");
  EXPECT_EQ(AdvancedSettingsScreen::languageDisplayName({"fil", {}, {}}, {"de", {}, {}}),
            "Filipino");
  // No name is found for this code, so the code itself is used with its first letter raised: "qqq"
  // becomes "Qqq".
  EXPECT_EQ(AdvancedSettingsScreen::languageDisplayName({"qqq", {}, {}}, {"en", {}, {}}), "Qqq");
}
