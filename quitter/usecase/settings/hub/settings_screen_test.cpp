/*
 * Tests the settings hub through its rows: which ones are present, in what order, and what a tap
 * on them leads to. The fixture puts fakes into the service registry before a screen is built; a
 * test then sets a fake's answer, opens the hub in a window and reads the rows by object name. The
 * fakes are shared between the test and the registry, so a value changed in the test is what the
 * next call sees. Where a test needs a different starting state, it opens another hub in a new
 * fixture.
 */
#include "quitter/usecase/settings/hub/settings_screen.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "common/generated/app_localizations.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "common/widget/webview/web_engine_view_controller.h"
#include "common/widget/webview/webview_screen.h"
#include "common/infrastructure/permissions/notification_permission_database.h"
#include "common/infrastructure/permissions/notification_permission_handler.h"
#include "platform/device_locale.h"
#include "platform/home_screen_widget_pinning.h"
#include "platform/native_host.h"
#include "quitter/usecase/appstore_rating/api/app_rating_database.h"
#include "quitter/usecase/appstore_rating/api/app_store_rating_manager.h"
#include "quitter/usecase/settings/companions/wear_os_service.h"
#include "quitter/usecase/settings/hub/settings_option.h"
#include "quitter/usecase/settings/links/amazon_books_url_builder.h"
#include "quitter/usecase/settings/scripted_consent_test_support.h"
#include "quitter/usecase/settings/settings_test_support.h"
#include "testing/common/fake_location_info_repository.h"
#include "testing/common/screen_fixture.h"
#include "testing/fake_notification_permission_center.h"
#include "testing/fake_share_sheet.h"
#include "testing/fake_url_opener.h"

namespace {

// A launcher that takes pin requests, or not.
class AnsweringPinning : public HomeScreenWidgetPinning {
 public:
  // The answer is read when the question is asked and comes without a wait, so supported has to be
  // set before the hub opens.
  QCoro::Task<bool> isRequestPinWidgetSupported() override { co_return supported; }
  bool supported = false;
};

// Whether the user may be asked to rate, as the test sets it.
class SetEligibility : public AppRatingDatabase {
 public:
  bool isUserEligibleToRateTheApp() const override { return eligible; }
  QCoro::Task<> setUserNotEligibleToRateTheApp() override {
    eligible = false;
    co_return;
  }
  bool eligible = true;
};

// Counts the visits to the store's page; names a store of its own.
class CountingStoreListing : public AppStoreRatingManager {
 public:
  QCoro::Task<> showDialogIfNeeded(QWidget*) override { co_return; }
  QCoro::Task<> showRateDialog(QWidget*) override { co_return; }
  QCoro::Task<> launchQuickReview() override { co_return; }
  QCoro::Task<bool> openStoreListing() override {
    // Counted even when opens is false, so a visit that fails still shows up as a visit.
    ++visits;
    co_return opens;
  }
  QString label(const AppLocalizations&) const override { return "Rate us at the Test Store"; }
  int visits = 0;
  bool opens = true;
};

// Replaces the services behind the rows with fakes the test can steer. The member initialisers
// make the fakes before SetUp() runs, so the registry and the test hold the same objects.
class SettingsScreenTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    auto& registry = ServiceRegistry::instance();
    // A factory rather than a singleton: the lambda reads the consent member at each lookup, so a
    // test can put a fresh ScriptedConsent there between two screens. A singleton would keep
    // handing out the first one.
    registry.registerFactory<AdsConsentManager>([this] { return consent; });
    registry.registerSingleton<HomeScreenWidgetPinning>(pinning);
    registry.registerSingleton<AppRatingDatabase>(eligibility);
    registry.registerSingleton<AppStoreRatingManager>(rating);
    registry.registerSingleton<UrlOpener>(opener);
    registry.registerSingleton<ShareSheet>(sheet);
    // The web view without an engine: its page says why, and no page is fetched.
    registry.registerSingleton<WebViewControllerMaker>(
        std::make_shared<WebViewControllerMaker>(WebViewControllerMaker{[] {
          return std::make_unique<WebEngineViewController>(WebEngineLoader(QStringList{}));
        }}));
    registry.registerSingleton<NotificationPermissionHandler>(
        std::make_shared<NotificationPermissionHandler>(
            permissions, std::make_shared<NotificationPermissionDatabase>(preferences, platform,
                                                                          permissions, clock)));
    // The real builder is used with a German device, which gives the books row a store when the
    // location has no country to offer.
    registry.registerFactory<AmazonBooksUrlBuilder>([this] {
      return std::make_shared<AmazonBooksUrlBuilder>(location,
                                                     std::make_shared<DeviceLocale>("de_DE"));
    });
  }

  // Pushes a new hub onto the window's navigator and settles, so that answers which are ready at
  // once are already in the list when the caller reads it.
  SettingsScreen* open(ScreenFixture& f) {
    auto* screen = new SettingsScreen();
    f.navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
    ScreenFixture::settle();
    return screen;
  }

  SettingsOption* row(const ScreenFixture& f, const char* name) const {
    return f.find<SettingsOption>(QString::fromLatin1(name));
  }

  std::shared_ptr<ScriptedConsent> consent = std::make_shared<ScriptedConsent>();
  std::shared_ptr<AnsweringPinning> pinning = std::make_shared<AnsweringPinning>();
  std::shared_ptr<SetEligibility> eligibility = std::make_shared<SetEligibility>();
  std::shared_ptr<CountingStoreListing> rating = std::make_shared<CountingStoreListing>();
  std::shared_ptr<FakeUrlOpener> opener = std::make_shared<FakeUrlOpener>();
  std::shared_ptr<FakeShareSheet> sheet = std::make_shared<FakeShareSheet>();
  std::shared_ptr<FakeNotificationPermissionCenter> permissions =
      std::make_shared<FakeNotificationPermissionCenter>();
  std::shared_ptr<FakeLocationInfoRepository> location =
      std::make_shared<FakeLocationInfoRepository>();

  // The notice shown over the window, empty when there is none.
  static QString toast(const ScreenFixture& f) {
    // No label and a label without text both give an empty string, so a match with QString() means
    // that nothing is said.
    const auto* label = f.find<QLabel>("toast");
    return label ? label->text() : QString();
  }

  // Row names in the order findChildren() walks the widget tree. The tests on neighbouring rows
  // take this for the order on the page, so the list has to add its rows from top to bottom.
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
    // With the rows a, b, c, d and the markers a and d, from is 0 and to is 3, so mid(1, 2) gives
    // b and c. A missing marker, or markers in the wrong order, gives an empty list just as
    // neighbouring markers do.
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
  // The same hub stays open across the sign-in; its rows are read again to show that the list
  // changed without reopening the screen.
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
  // The language is set in the service as well as in the fixture's window, and before the hub is
  // built, because the list picks its rows while it is being built.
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

TEST_F(SettingsScreenTest, WithTheSwitchesAtTheirDefaultsThereIsNoStravaSectionNorBooks) {
  ScreenFixture f;
  const QStringList all = rows(open(f));
  EXPECT_FALSE(all.contains("settings_strava"));
  EXPECT_FALSE(all.contains("settings_books"));
  // The switches are read when a list is built, so a second hub is opened to see the new values.
  remote->active.insert("strava_club_link_enabled", true);
  remote->active.insert("amazon_books_enabled", true);
  ScreenFixture g;
  const QStringList switchedOn = rows(open(g));
  EXPECT_TRUE(switchedOn.contains("settings_strava"));
  EXPECT_EQ(switchedOn.indexOf("settings_books"), switchedOn.indexOf("settings_cloud_backup") + 1);
}

// The same club page as the social networks' Strava row; the books row searches the store of
// the user's country (none known here: the device's German locale).
TEST_F(SettingsScreenTest, TheStravaAndBooksRowsOpenTheirPages) {
  remote->active.insert("strava_club_link_enabled", true);
  remote->active.insert("amazon_books_enabled", true);
  // Without a country the fake makes the lookup fail, which sends the builder to the de_DE locale.
  // A record that merely lacked a country would lead to the US store instead.
  location->country = std::nullopt;
  ScreenFixture f;
  open(f);
  f.click(row(f, "settings_strava"));
  f.click(row(f, "settings_books"));
  ScreenFixture::settle();
  ASSERT_EQ(opener->calls.size(), 2);
  EXPECT_EQ(opener->calls[0].url, QUrl("https://www.strava.com/clubs/velmora"));
  EXPECT_EQ(opener->calls[1].url.host(), "www.amazon.de");
  // The default text form of a QUrl may show an escaped space as a space, so the fully encoded
  // form is needed to find %20.
  EXPECT_TRUE(opener->calls[1].url.toString(QUrl::FullyEncoded).contains("Quit%20smoking"));
}

// The questions open inside the app, under their own title; nothing goes to the browser.
TEST_F(SettingsScreenTest, TheFaqOpensInTheAppsWebViewTitledFaq) {
  ScreenFixture f;
  open(f);
  f.click(row(f, "settings_faq"));
  ScreenFixture::settle();
  auto* page = qobject_cast<WebViewScreen*>(f.topPage());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(f.window.windowTitle(), AppScaffold::windowTitleFor(f.texts->faq()));
  EXPECT_TRUE(opener->calls.isEmpty());
}

TEST_F(SettingsScreenTest, TheDataTrackingRowWaitsForTheConsentFormsAnswer) {
  for (const bool available : {true, false}) {
    // Each round needs a consent object that has not answered yet; it is replaced before the hub
    // opens, as the hub asks on opening.
    consent = std::make_shared<ScriptedConsent>();
    ScreenFixture f;
    SettingsScreen* screen = open(f);
    EXPECT_FALSE(rows(screen).contains("settings_manage_data_tracking"));
    consent->answer(available);
    ScreenFixture::settle();
    const QStringList all = rows(screen);
    EXPECT_EQ(all.contains("settings_manage_data_tracking"), available);
    if (available) {
      EXPECT_EQ(all.indexOf("settings_manage_data_tracking"), all.indexOf("settings_legal") - 1);
    }
  }
}

TEST_F(SettingsScreenTest, TheRatingRowNamesTheStoreWhileTheUserMayBeAsked) {
  ScreenFixture f;
  SettingsScreen* screen = open(f);
  const QStringList all = rows(screen);
  EXPECT_EQ(all.indexOf("settings_rate_app"), all.indexOf("settings_advanced") + 1);
  EXPECT_EQ(row(f, "settings_rate_app")->title(), "Rate us at the Test Store");
  f.click(row(f, "settings_rate_app"));
  EXPECT_EQ(rating->visits, 1);
  eligibility->eligible = false;
  ScreenFixture g;
  EXPECT_FALSE(rows(open(g)).contains("settings_rate_app"));
}

// Where a desktop has no screen of its own for the answer, the hub says what became of the tap.
TEST_F(SettingsScreenTest, TheNotificationsRowSaysWhetherNotificationsAreOn) {
  // An undecided user is asked, so answer holds the reply and no settings page opens. Once the
  // status is decided no reply is scripted and the settings page opens once instead; the notice
  // then reflects the status that was already there.
  const struct {
    AuthorizationStatus before;
    std::optional<AuthorizationStatus> answer;
    int pagesOpened;
    bool on;
  } cases[] = {
      {AuthorizationStatus::notDetermined, AuthorizationStatus::authorized, 0, true},
      {AuthorizationStatus::notDetermined, AuthorizationStatus::denied, 0, false},
      {AuthorizationStatus::denied, std::nullopt, 1, false},
      {AuthorizationStatus::authorized, std::nullopt, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.before));
    permissions->status = c.before;
    permissions->answerToRequest = c.answer;
    // The fake is shared by all rounds, so its counter starts again from zero; without this the
    // fourth case would count two pages.
    permissions->settingsPagesOpened = 0;
    ScreenFixture f;
    open(f);
    EXPECT_EQ(toast(f), QString());
    f.click(row(f, "settings_notifications"));
    ScreenFixture::settle();
    EXPECT_EQ(permissions->settingsPagesOpened, c.pagesOpened);
    EXPECT_EQ(toast(f), c.on ? f.texts->allow_notifications_allowed_title()
                             : f.texts->notifications_turned_off_toast());
  }
}

TEST_F(SettingsScreenTest, SharingTheAppSaysSoWhenTheTextWentToTheClipboard) {
  for (const bool clipboard : {true, false}) {
    SCOPED_TRACE(clipboard);
    sheet->textToClipboard = clipboard;
    sheet->shares.clear();
    ScreenFixture f;
    open(f);
    f.click(row(f, "settings_share_app"));
    ScreenFixture::settle();
    ASSERT_EQ(sheet->shares.size(), 1);
    EXPECT_EQ(toast(f), clipboard ? f.texts->copied_to_clipboard_toast() : QString());
  }
}

TEST_F(SettingsScreenTest, AStorePageNothingOpensIsSaidSo) {
  for (const bool opens : {true, false}) {
    SCOPED_TRACE(opens);
    // The fake reports back whether the page opened: false is what makes the hub speak, while a
    // page that opened needs no notice.
    rating->opens = opens;
    ScreenFixture f;
    open(f);
    f.click(row(f, "settings_rate_app"));
    ScreenFixture::settle();
    EXPECT_EQ(toast(f), opens ? QString() : f.texts->web_view_link_cannot_be_opened());
  }
}

// Android only: the section shows while the launcher pins widgets or a watch reports its app.
TEST_F(SettingsScreenTest, TheAndroidSectionFollowsPinningAndTheWatch) {
  ScreenFixture f;
  // Pinning is allowed here on purpose: it shows that the platform alone keeps the section away.
  pinning->supported = true;
  EXPECT_FALSE(rows(open(f)).contains("settings_android_widgets")) << "not on iOS";

  platform->overrideWrappedPlatform(WrappedPlatform::android);
  pinning->supported = false;
  ScreenFixture g;
  SettingsScreen* screen = open(g);
  const QStringList none = rows(screen);
  EXPECT_EQ(none.indexOf("settings_advanced"), none.indexOf("settings_muted_users") + 1)
      << "no section at all: " << none.join(' ').toStdString();

  // Nothing settles between the event and the read, so the hub has to rebuild its list, and drop
  // the old rows, while the event is being delivered.
  NativeHost::instance().emitEvent(WearOsService::kStatusChannel, "wear-app-not-installed");
  EXPECT_EQ(rowsBetween(rows(screen), "settings_muted_users", "settings_advanced"),
            QStringList{"settings_wear_install"});
  NativeHost::instance().emitEvent(WearOsService::kStatusChannel, "wear-app-already-installed");
  EXPECT_EQ(rowsBetween(rows(screen), "settings_muted_users", "settings_advanced"),
            QStringList{"settings_wear_open"});

  // A new hub starts without a watch status, so the last report, made before it opened, leaves no
  // watch row and just the widget row is expected.
  pinning->supported = true;
  ScreenFixture h;
  SettingsScreen* pinned = open(h);
  EXPECT_EQ(rowsBetween(rows(pinned), "settings_muted_users", "settings_advanced"),
            QStringList{"settings_android_widgets"});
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
  // The text is exactly two lines, the app with its claim and the install page, so a line break
  // inside the translation would fail the size check.
  const QStringList lines = SettingsScreen::shareAppText(*english).split('\n');
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0], "Velmora " + english->helps_you_quit_smoking().toLower());
  EXPECT_TRUE(lines[1].startsWith("https://"));
}

}  // namespace
