#include "common/infrastructure/locale/app_locale.h"

#include <QSignalSpy>

#include "common/fonts/fonts.h"
#include "testing/common/app_language_test.h"
#include "common/infrastructure/locale/current_locale.h"

namespace {

class AppLocaleTest : public AppLanguageTest {
 protected:
  AppLocale& appLocale() { return m_language->locale(); }
};

struct LocaleCase {
  std::optional<QString> chosen;
  QString device;
  QString code;
  Locale catalogue;
  Qt::LayoutDirection direction;
  bool brandFamily;
};

TEST_F(AppLocaleTest, EveryReaderFollowsTheChoiceElseTheDevice) {
  const auto ltr = Qt::LeftToRight;
  const auto rtl = Qt::RightToLeft;
  const LocaleCase cases[] = {
      {std::nullopt, "en_US", "en", Locale{"en", "", ""}, ltr, true},
      {std::nullopt, "ar_EG", "ar", Locale{"ar", "", ""}, rtl, true},
      {std::nullopt, "pt_BR", "pt", Locale{"pt", "", "BR"}, ltr, true},
      // Numbers follow a device language that has no catalogue; the texts fall back to English.
      {std::nullopt, "fa_IR", "fa", Locale{"en", "", ""}, ltr, true},
      {std::nullopt, "sv_SE", "sv", Locale{"en", "", ""}, ltr, true},
      // The family is withheld only for a language chosen in the app.
      {std::nullopt, "el_GR", "el", Locale{"el", "", ""}, ltr, true},
      {QString("el"), "en_US", "el", Locale{"el", "", ""}, ltr, false},
      {QString("uk"), "en_US", "uk", Locale{"uk", "", ""}, ltr, false},
      {QString("he"), "en_US", "he", Locale{"he", "", ""}, rtl, true},
      {QString("ar"), "de_DE", "ar", Locale{"ar", "", ""}, rtl, true},
      {QString("en"), "ar_EG", "en", Locale{"en", "", ""}, ltr, true},
      {QString("pt_BR"), "en_US", "pt", Locale{"pt", "", "BR"}, ltr, true},
      {QString("zh_CN"), "en_US", "zh", Locale{"zh", "", ""}, ltr, true},
      {QString("zh_Hant_TW"), "en_US", "zh", Locale{"zh", "", "TW"}, ltr, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen.value_or("(device)").toStdString() + " / " + c.device.toStdString());
    setDeviceLocale(c.device);
    setAppLanguage(c.chosen);
    EXPECT_EQ(appLocale().followsDevice(), !c.chosen.has_value());
    EXPECT_EQ(appLocale().languageCode(), c.code);
    EXPECT_EQ(CurrentLocale().getAppLocaleCode(), c.code);
    EXPECT_EQ(appLocale().catalogueLocale(), c.catalogue);
    EXPECT_EQ(appLocale().layoutDirection(), c.direction);
    EXPECT_EQ(Fonts::poppins().has_value(), c.brandFamily);
  }
}

TEST_F(AppLocaleTest, AnOldHebrewCodeReadsRightToLeft) {
  setAppLanguage(QString("iw"));
  EXPECT_EQ(appLocale().catalogueLocale().canonicalLanguageCode(), "he");
  EXPECT_EQ(appLocale().layoutDirection(), Qt::RightToLeft);
}

TEST_F(AppLocaleTest, TellsOfEveryLanguageChoiceButNotOfATheme) {
  QSignalSpy changes(&appLocale(), &AppLocale::changed);
  setAppLanguage(QString("ar"));
  EXPECT_EQ(changes.size(), 1);
  EXPECT_EQ(appLocale().layoutDirection(), Qt::RightToLeft);  // already when it tells
  m_language->preferences().setTheme(AppTheme::dark);
  EXPECT_EQ(changes.size(), 1);
  setAppLanguage(std::nullopt);
  EXPECT_EQ(changes.size(), 2);
}

TEST_F(AppLocaleTest, TellsOfADeviceChangeOnlyWhileTheDeviceIsFollowed) {
  QSignalSpy changes(&appLocale(), &AppLocale::changed);
  setDeviceLocale("he_IL");
  ASSERT_EQ(changes.size(), 1);
  EXPECT_EQ(appLocale().layoutDirection(), Qt::RightToLeft);

  setAppLanguage(QString("de"));
  ASSERT_EQ(changes.size(), 2);
  setDeviceLocale("ar_EG");
  EXPECT_EQ(changes.size(), 2);
  EXPECT_EQ(appLocale().languageCode(), "de");
  EXPECT_EQ(appLocale().layoutDirection(), Qt::LeftToRight);
}

TEST_F(AppLocaleTest, AChoiceReadBeforeThePreferencesLoadIsTheDevice) {
  // Start-up may format a number before the preferences are loaded; it must not stick.
  ServiceRegistry::instance().reset();
  QTemporaryDir dir;
  auto store = std::make_shared<PreferenceStore>(dir.filePath("preferences.sqlite"));
  ASSERT_TRUE(QCoro::waitFor(store->setString(AppUiPreferencesProvider::kPreferenceKey,
                                              R"({"theme":0,"language":"ar"})")));
  auto preferences = std::make_shared<AppUiPreferencesProvider>(store);
  AppLocale locale(preferences, std::make_shared<DeviceLocale>(QStringLiteral("de_DE")));
  EXPECT_EQ(locale.languageCode(), "de");
  QCoro::waitFor(preferences->loadAppUIPreferences());
  EXPECT_EQ(locale.languageCode(), "ar");
  EXPECT_EQ(locale.layoutDirection(), Qt::RightToLeft);
}

}  // namespace
