#include "common/theme/app_ui_preferences_provider.h"

#include <gtest/gtest.h>

#include "testing/wait_for_task.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include "platform/preference_store.h"

namespace {

class AppUiPreferencesProviderTest : public ::testing::Test {
 protected:
  std::shared_ptr<PreferenceStore> openStore() {
    return std::make_shared<PreferenceStore>(m_dir.path() + "/prefs.sqlite");
  }
  void store(const QString& raw) {
    waitForTask(openStore()->setString("app_ui_preferences", raw));
  }
  QTemporaryDir m_dir;
};

TEST_F(AppUiPreferencesProviderTest, FirstStartStoresTheDefaultsAndNotifiesOnce) {
  auto prefs = openStore();
  AppUiPreferencesProvider provider(prefs);
  QSignalSpy spy(&provider, &AppUiPreferencesProvider::changed);
  const auto loaded = waitForTask(provider.loadAppUIPreferences());
  EXPECT_EQ(loaded.theme, AppTheme::system);
  EXPECT_EQ(loaded.language, std::nullopt);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(prefs->getString("app_ui_preferences"), QString(R"({"theme":0,"language":null})"));
}

TEST_F(AppUiPreferencesProviderTest, StoredRecordLoadsWithoutNotifying) {
  store(R"({"theme":2,"language":"pt_BR"})");
  AppUiPreferencesProvider provider(openStore());
  QSignalSpy spy(&provider, &AppUiPreferencesProvider::changed);
  waitForTask(provider.loadAppUIPreferences());
  EXPECT_EQ(spy.count(), 0);
  EXPECT_EQ(provider.selectedThemeMode(), ThemeMode::dark);
  EXPECT_EQ(provider.selectedShortLanguageCode(), QString("pt"));
  EXPECT_EQ(provider.computeAppLocale(), (Locale{"pt", "", "BR"}));
}

TEST_F(AppUiPreferencesProviderTest, ChineseCodesReadAsTheirScripts) {
  struct Case {
    QString stored;
    QString selectedCode;
    QString shortCode;
    Locale selected;
    Locale computed;
  } cases[] = {
      {"zh_CN", "zh_Hans", "zh", {"zh", "Hans", ""}, {"zh", "Hans", ""}},
      {"zh", "zh", "zh", {"zh", "Hans", "CN"}, {"zh", "", ""}},
      {"zh_Hant_TW", "zh_Hant_TW", "zh", {"zh", "Hant", "TW"}, {"zh", "Hant", "TW"}},
  };
  for (const auto& c : cases) {
    store(QString(R"({"theme":0,"language":"%1"})").arg(c.stored));
    AppUiPreferencesProvider provider(openStore());
    waitForTask(provider.loadAppUIPreferences());
    EXPECT_EQ(provider.getSelectedLanguageCode(), c.selectedCode) << c.stored.toStdString();
    EXPECT_EQ(provider.selectedShortLanguageCode(), c.shortCode);
    EXPECT_EQ(provider.selectedLocale(), c.selected) << c.stored.toStdString();
    EXPECT_EQ(provider.computeAppLocale(), c.computed) << c.stored.toStdString();
  }
}

TEST_F(AppUiPreferencesProviderTest, ClearingTheLanguageFallsBackToTheDevice) {
  store(R"({"theme":1,"language":"el"})");
  int callbacks = 0;
  auto prefs = openStore();
  AppUiPreferencesProvider provider(prefs, [&] { ++callbacks; });
  waitForTask(provider.loadAppUIPreferences());
  QSignalSpy languageChanges(&provider, &AppUiPreferencesProvider::languageChanged);

  provider.setLanguageCode(std::nullopt);
  EXPECT_TRUE(provider.isUsingSystemDefaultLanguage());
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(languageChanges.size(), 1);
  EXPECT_EQ(prefs->getString("app_ui_preferences"), QString(R"({"theme":1,"language":null})"));
  provider.setTheme(AppTheme::dark);
  EXPECT_EQ(languageChanges.size(), 1);  // a theme is no language
}

TEST_F(AppUiPreferencesProviderTest, ThemeChoiceSurvivesARestart) {
  {
    AppUiPreferencesProvider provider(openStore());
    waitForTask(provider.loadAppUIPreferences());
    provider.setTheme(AppTheme::light);
    provider.setLanguageCode(QString("de"));
  }
  AppUiPreferencesProvider restarted(openStore());
  waitForTask(restarted.loadAppUIPreferences());
  EXPECT_EQ(restarted.selectedThemeMode(), ThemeMode::light);
  EXPECT_EQ(restarted.getSelectedLanguageCode(), QString("de"));
}

TEST_F(AppUiPreferencesProviderTest, AnUnreadableRecordFallsBackToTheDefaults) {
  for (const QString raw : {"not json", "[1,2]", R"({"language":"de"})", R"({"theme":3})",
                            R"({"theme":"1"})", R"({"theme":1.5})"}) {
    store(raw);
    auto prefs = openStore();
    AppUiPreferencesProvider provider(prefs);
    const auto loaded = waitForTask(provider.loadAppUIPreferences());
    EXPECT_EQ(loaded.theme, AppTheme::system) << raw.toStdString();
    EXPECT_EQ(loaded.language, std::nullopt);
    EXPECT_EQ(prefs->getString("app_ui_preferences"), QString(R"({"theme":0,"language":null})"));
  }
}

TEST_F(AppUiPreferencesProviderTest, SettersBeforeLoadingChangeNothing) {
  auto prefs = openStore();
  AppUiPreferencesProvider provider(prefs);
  QSignalSpy spy(&provider, &AppUiPreferencesProvider::changed);
  provider.setTheme(AppTheme::dark);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_FALSE(prefs->containsKey("app_ui_preferences"));
  EXPECT_EQ(provider.getSelectedLanguageCode(), std::nullopt);
}

}  // namespace
