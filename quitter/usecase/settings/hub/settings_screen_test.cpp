#include "quitter/usecase/settings/hub/settings_screen.h"

#include <gtest/gtest.h>

#include "common/generated/app_localizations.h"
#include "quitter/usecase/settings/hub/settings_option.h"
#include "quitter/usecase/settings/settings_test_support.h"
#include "testing/common/screen_fixture.h"

namespace {

class SettingsScreenTest : public SettingsTest {
 protected:
  SettingsScreen* open(ScreenFixture& f) {
    auto* screen = new SettingsScreen();
    f.navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
    ScreenFixture::settle();
    return screen;
  }

  static QStringList rows(const SettingsScreen* screen) {
    QStringList names;
    for (const SettingsOption* option : screen->findChildren<SettingsOption*>()) {
      names << option->objectName();
    }
    return names;
  }

  // The rows between two others, both left out.
  static QStringList rowsBetween(const QStringList& all, const QString& after,
                                 const QString& before) {
    const int from = all.indexOf(after);
    const int to = all.indexOf(before);
    return from < 0 || to < from ? QStringList() : all.mid(from + 1, to - from - 1);
  }
};

TEST_F(SettingsScreenTest, TheCommunitySectionFollowsSignInWhileTheHubIsShown) {
  ScreenFixture f;
  SettingsScreen* screen = open(f);
  EXPECT_EQ(rowsBetween(rows(screen), "settings_cloud_backup", "settings_ios_widgets"),
            (QStringList{"settings_login", "settings_community_rules", "settings_muted_users"}));
  signInAccount();
  ScreenFixture::settle();
  EXPECT_EQ(
      rowsBetween(rows(screen), "settings_cloud_backup", "settings_ios_widgets"),
      (QStringList{"settings_edit_profile", "settings_community_rules", "settings_muted_users",
                   "settings_account_details", "settings_manage_devices", "settings_logout"}));
}

struct SettingsLanguageCase {
  const char* language;
  bool englishRows;
};

class SettingsScreenLanguageTest : public SettingsScreenTest,
                                   public ::testing::WithParamInterface<SettingsLanguageCase> {};

TEST_P(SettingsScreenLanguageTest, OffersTheFaqAndTheBotOnlyInEnglish) {
  language->setAppLanguage(QString::fromLatin1(GetParam().language));
  ScreenFixture f(GetParam().language);
  const QStringList all = rows(open(f));
  EXPECT_EQ(all.contains("settings_faq"), GetParam().englishRows);
  EXPECT_EQ(all.contains("settings_ask_the_bot"), GetParam().englishRows);
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsScreenLanguageTest,
                         ::testing::Values(SettingsLanguageCase{"en", true},
                                           SettingsLanguageCase{"es", false}),
                         [](const auto& info) { return std::string(info.param.language); });

TEST_F(SettingsScreenTest, WithTheSwitchesAtTheirDefaultsThereIsNoStravaSection) {
  ScreenFixture f;
  const QStringList all = rows(open(f));
  EXPECT_FALSE(all.contains("settings_strava"));
  remote->active.insert("strava_club_link_enabled", true);
  ScreenFixture g;
  EXPECT_TRUE(rows(open(g)).contains("settings_strava"));
}

TEST_F(SettingsScreenTest, TheWatchAndWidgetSectionIsOnlyOnIos) {
  ScreenFixture f;
  EXPECT_TRUE(rows(open(f)).contains("settings_ios_widgets"));
  platform->overrideWrappedPlatform(WrappedPlatform::android);
  ScreenFixture g;
  const QStringList android = rows(open(g));
  EXPECT_FALSE(android.contains("settings_ios_widgets"));
  EXPECT_FALSE(android.contains("settings_watch_complications"));
}

TEST_F(SettingsScreenTest, TheSharedTextNamesTheAppInLowerCaseAndTheInstallPage) {
  const auto english = lookupAppLocalizations(Locale{"en", {}, {}});
  const QStringList lines = SettingsScreen::shareAppText(*english).split('\n');
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0], "Velmora " + english->helps_you_quit_smoking().toLower());
  EXPECT_TRUE(lines[1].startsWith("https://"));
}

}  // namespace
