/*
 * Shows the scrolling settings hub and rebuilds its whole list when something it depends on
 * changes. The constructor puts up a first list at once, then asks the questions that are answered
 * later, about the consent form, widget pinning and the watch. An answer is stored in a member and
 * followed by rebuild(), where buildList() chooses the rows anew; a change of the credentials
 * leads there too. Rows push a screen through open(), open a link or start a detached coroutine.
 * Coroutines that use the screen after a wait hold a QPointer and check it first.
 */
#include "quitter/usecase/settings/hub/settings_screen.h"

#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/fonts/material_icons.h"
#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/api_common_fields.h"
#include "common/infrastructure/locale/current_locale.h"
#include "common/infrastructure/permissions/notification_permission_handler.h"
#include "common/infrastructure/platform/platform_wrapper.h"
#include "common/infrastructure/url_launcher/app_url_launcher.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_texts.h"
#include "common/widget/layout/app_divider.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "common/widget/webview/webview_screen.h"
#include "platform/detached_task.h"
#include "platform/home_screen_widget_pinning.h"
#include "platform/service_registry.h"
#include "platform/share_sheet.h"
#include "quitter/remote_config/firebase_remote_config_wrapper.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/ads/api/ads_consent_manager.h"
#include "quitter/usecase/appstore_rating/api/app_rating_database.h"
#include "quitter/usecase/appstore_rating/api/app_store_rating_manager.h"
#include "quitter/usecase/credentials/api/account_sign_out.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/settings/hub/about_app_screen.h"
#include "quitter/usecase/settings/hub/settings_addresses.h"
#include "quitter/usecase/settings/hub/settings_option.h"
#include "quitter/usecase/settings/companions/wear_os_service.h"
#include "quitter/usecase/settings/links/amazon_books_remote_config.h"
#include "quitter/usecase/settings/links/amazon_books_url_builder.h"
#include "quitter/usecase/settings/links/product_pages.h"
#include "quitter/widgets/show_toast.h"
#include "quitter/widgets/svg_preloader.h"

namespace {

// The colour is read from the theme inside the style function, so the heading is not tied to the
// theme it was created under.
QWidget* settingsSection(const QString& title) {
  auto* label = new ThemedTextLabel(title, [](const QWidget* widget) {
    const AppThemeData& theme = AppThemeData::of(widget);
    AppTextStyle style = theme.textTheme.titleSmall;
    style.color = theme.colorScheme.primary;
    return style;
  });
  label->setWordWrap(true);
  label->setContentsMargins(16, 8, 16, 8);
  return label;
}

// The wrapper carries the 8 pixels above and below the line, because the list's own column has no
// spacing.
QWidget* settingsDivider() {
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 8, 0, 8);
  column->addWidget(new AppDivider(true, 3));
  return box;
}

QString iconNamed(const char* name) { return MaterialIcons::glyph(QString::fromLatin1(name)); }
// Takes a char32_t because a code point such as 0xF05D3, used for the data tracking row, does not
// fit into a single 16-bit QChar.
QString iconAt(char32_t codePoint) { return MaterialIcons::glyph(codePoint); }

}  // namespace

SettingsScreen::SettingsScreen(QWidget* parent)
    : QWidget(parent), m_scroll(new AppScrollArea), m_wear(new WearOsService(this)) {
  setObjectName("settings_screen");
  m_scroll->setObjectName("settings_list");
  auto* scaffold = new AppScaffold({.title = appTexts(this).preferences(), .body = m_scroll});
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(scaffold);
  // The list is shown before the questions below are answered, so the page does not wait for them;
  // each answer rebuilds it.
  rebuild();
  runDetached(SvgPreloader().preloadSettingsSubsections(),
              QStringLiteral("Preloading the settings pictures"));
  runDetached(askWhetherTheConsentFormIsAvailable(),
              QStringLiteral("Asking for the consent form"));
  // Pinning matters only to the Android section of the list, so other platforms are not asked.
  if (getIt<PlatformWrapper>()->isAndroid()) {
    runDetached(askWhetherWidgetsCanBePinned(), QStringLiteral("Asking for widget pinning"));
  }
  // The subscription ends with the hub, which owns the service.
  connect(m_wear, &WearOsService::watchStatus, this, [this](WearOsStatus status) {
    m_wearStatus = status;
    rebuild();
  });
  // The database is fetched only if it is registered. buildList() makes the same check and treats
  // its absence as being signed out.
  if (ServiceRegistry::instance().isRegistered<CredentialsDatabase>()) {
    // With this screen as the receiver, Qt drops the connection when the screen is destroyed, even
    // if the database lives on.
    connect(getIt<CredentialsDatabase>().get(), &CredentialsDatabase::changed, this,
            &SettingsScreen::rebuild);
  }
}

// The localized phrase is lowered because it continues the sentence after the product name: "Helps
// you" would become "helps you". The install page follows on a line of its own.
QString SettingsScreen::shareAppText(const AppLocalizations& texts) {
  return QStringLiteral("Velmora ") + texts.helps_you_quit_smoking().toLower() + QLatin1Char('\n') +
         SettingsAddresses::installPage();
}

void SettingsScreen::rebuild() {
  // Read before the old list is taken out, since the scroll range changes with the content.
  const int scrolled = m_scroll->verticalScrollBar()->value();
  QWidget* previous = m_scroll->takeWidget();
  // takeWidget() hands the old list over to this method, or null on the first build. Deleting it
  // later and not at once matters because one of its rows may still be handling the tap that led
  // here.
  if (previous) previous->deleteLater();
  m_scroll->setContent(new AppMaxWidthContainer(buildList()));
  // The scroll bar limits the value to its range, so a list that has become too short for the old
  // position does not scroll past its end.
  m_scroll->verticalScrollBar()->setValue(scrolled);
}

// Creates all rows from the present state: the stored answers, remote config, platform, language
// and credentials. Nothing is updated in place, so a new condition also needs something that calls
// rebuild() when it changes.
QWidget* SettingsScreen::buildList() {
  const AppLocalizations& texts = appTexts(this);
  const auto& platform = *getIt<PlatformWrapper>();
  const FirebaseRemoteConfigWrapper& remoteConfig = *getIt<FirebaseRemoteConfigWrapper>();
  const bool english = CurrentLocale().getAppLocaleCode() == QLatin1String("en");
  // The registration check comes first and short-circuits, so the database is not requested when
  // it is missing.
  const bool signedIn = ServiceRegistry::instance().isRegistered<CredentialsDatabase>() &&
                        getIt<CredentialsDatabase>()->credentials().has_value();

  auto* list = new QWidget;
  list->setObjectName("settings_rows");
  auto* column = new QVBoxLayout(list);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // Captures the column pointer by value and is used only while the list is being built. `name`
  // becomes the row's object name, by which the row can be found; it is not shown.
  const auto add = [column](const char* name, const QString& glyph, const QString& title,
                            std::function<void()> action) {
    auto* option = new SettingsOption(glyph, title, std::move(action));
    option->setObjectName(QString::fromLatin1(name));
    column->addWidget(option);
  };

  column->addWidget(settingsSection(texts.preferences_v3_quitter_information()));
  add("settings_quitter_data", iconNamed("smoke_free"), texts.preferences_v3_former_smoker_data(),
      [this] { open(ScreenNames::kEditQuitterData); });
  add("settings_cloud_backup", iconNamed("cloud_upload"), texts.preferences_cloudbackup(),
      [this] { open(ScreenNames::kCloudBackup); });
  // Checked on each build, so a changed setting shows up with the next rebuild and not by itself.
  if (AmazonBooksRemoteConfig(getIt<FirebaseRemoteConfigWrapper>()).isAmazonBooksEnabled()) {
    add("settings_books", iconNamed("menu_book"), texts.books_title(), [this] {
      runDetached(openAmazonBooks(), QStringLiteral("Opening the books"));
    });
  }
  column->addWidget(settingsDivider());

  column->addWidget(settingsSection(texts.mainscreen_help()));
  // Shared by the signed-in and signed-out branches, so the rules open read-only from both.
  const auto rules = [this] {
    open(ScreenNames::kCommunityRules, {{QStringLiteral("readOnly"), true}});
  };
  // Community rules and muted users stand in both branches; a change to either row has to be made
  // twice.
  if (signedIn) {
    add("settings_edit_profile", iconNamed("account_circle"), texts.preferences_edit_profile(),
        [this] { open(ScreenNames::kEditProfile); });
    add("settings_community_rules", iconAt(0xE547), texts.community_rules_title(), rules);
    add("settings_muted_users", iconNamed("person_off"), texts.muted_users_title(),
        [this] { open(ScreenNames::kMutedUsers); });
    add("settings_account_details", iconNamed("person"), texts.preferences_v3_account_details(),
        [this] { open(ScreenNames::kAccountDetails); });
    add("settings_manage_devices", iconAt(0xE1CB), texts.preferences_manage_devices(),
        [this] { open(ScreenNames::kManageDevices); });
    add("settings_logout", iconNamed("logout"), texts.logout(), [this] {
      // The dialog's coroutine runs on this object, so the shared pointer is passed along with the
      // task.
      const std::shared_ptr<AccountSignOut> signOut = getIt<AccountSignOut>();
      runDetached(signOut, signOut->showDialog(this),
                  QStringLiteral("The sign-out dialog failed"));
    });
  } else {
    add("settings_login", iconNamed("login"), texts.login(),
        [this] { open(ScreenNames::kLoginLanding); });
    add("settings_community_rules", iconAt(0xE547), texts.community_rules_title(), rules);
    add("settings_muted_users", iconNamed("person_off"), texts.muted_users_title(),
        [this] { open(ScreenNames::kMutedUsers); });
  }
  column->addWidget(settingsDivider());

  // The divider belongs to the condition as well; otherwise a hidden section would leave two
  // dividers in a row.
  if (remoteConfig.getStravaClubLinkEnabled()) {
    column->addWidget(settingsSection(texts.preferences_v3_social_velmora()));
    add("settings_strava", iconNamed("directions_run"), texts.preferences_join_strava_club(),
        [this] { openUrl(ProductPages::stravaClub()); });
    column->addWidget(settingsDivider());
  }

  // The heading needs pinning support or a watch status other than notAvailable. With pinning
  // unsupported and the watch app installed, for example, the section holds just the row that
  // opens the app.
  if (platform.isAndroid() &&
      (m_widgetPinningSupported || m_wearStatus != WearOsStatus::notAvailable)) {
    column->addWidget(settingsSection(texts.settings_section_made_for_android()));
    if (m_widgetPinningSupported) {
      add("settings_android_widgets", iconAt(0xF4C7), texts.settings_widgets(),
          [this] { open(ScreenNames::kAndroidWidgets); });
    }
    // Installing and opening exclude each other, and any other status adds no watch row.
    if (m_wearStatus == WearOsStatus::appNotInstalled) {
      add("settings_wear_install", iconAt(0xF4B2), texts.wearos_settings_install_app(), [this] {
        runDetached(m_wear->installWearApp(), QStringLiteral("Installing the watch app"));
      });
    } else if (m_wearStatus == WearOsStatus::appInstalled) {
      add("settings_wear_open", iconAt(0xF4B2), texts.wearos_settings_open_app(), [this] {
        runDetached(m_wear->launchWearApp(), QStringLiteral("Opening the watch app"));
      });
    }
    column->addWidget(settingsDivider());
  }

  if (platform.isIOS()) {
    column->addWidget(settingsSection(texts.settings_section_made_for_ios()));
    add("settings_ios_widgets", iconAt(0xF4C7), texts.settings_widgets(),
        [this] { open(ScreenNames::kIosWidgets); });
    add("settings_watch_complications", iconAt(0xF4B2), texts.settings_apple_watch_complications(),
        [this] { open(ScreenNames::kAppleWatchComplications); });
    column->addWidget(settingsDivider());
  }

  column->addWidget(settingsSection(texts.preferences_v2_about_app()));
  add("settings_advanced", iconAt(0xF36E), texts.advanced_settings_title(),
      [this] { open(ScreenNames::kAdvancedSettings); });
  if (getIt<AppRatingDatabase>()->isUserEligibleToRateTheApp()) {
    add("settings_rate_app", iconNamed("star_rate"), getIt<AppStoreRatingManager>()->label(texts),
        [this] { runDetached(openStoreListing(), QStringLiteral("Opening the store listing")); });
  }
  add("settings_notifications", iconNamed("notifications_active"), texts.notifications(), [this] {
    runDetached(askForNotifications(), QStringLiteral("Asking for the notification permission"));
  });
  // These two rows appear only when the locale code is exactly "en", which is why the bot's title
  // can be a literal and not a localized text.
  if (english) {
    add("settings_faq", iconNamed("help_outline"), texts.faq(), [this] {
      runDetached(AppNavigator(this).push(new WebViewScreen(SettingsAddresses::faq(),
                                                            appTexts(this).faq())),
                  QStringLiteral("Opening the FAQ"));
    });
    add("settings_ask_the_bot", iconNamed("smart_toy"), QStringLiteral("Ask the bot"),
        [this] { openUrl(SettingsAddresses::askTheBot()); });
  }
  add("settings_share_app", iconNamed(platform.needsCupertinoUi() ? "ios_share" : "share"),
      texts.preferences_share_app(),
      [this] { runDetached(shareApp(), QStringLiteral("Sharing the app")); });
  add("settings_social_networks", iconAt(0xF0D9), texts.preferences_social_networks(),
      [this] { open(ScreenNames::kSocialNetworks); });
  // Depends on the answer that askWhetherTheConsentFormIsAvailable() stores, so the row can appear
  // some time after the page is shown.
  if (m_consentFormAvailable) {
    add("settings_manage_data_tracking", iconAt(0xF05D3),
        texts.preferences_manage_data_tracking(),
        [this] { open(ScreenNames::kManageDataTracking); });
  }
  add("settings_legal", iconNamed("policy"), texts.preferences_v3_legal_information(),
      [this] { runDetached(showAboutTheAppDialog(), QStringLiteral("Opening the about page")); });
  column->addSpacing(24);
  column->addWidget(new SafeBottomBox);
  // Keeps the rows at the top when the list is shorter than the viewport.
  column->addStretch(1);
  return list;
}

// Creates the screen by its name and pushes it without waiting for the push to end. The same name
// serves as the route target and in the description of the task.
void SettingsScreen::open(const QString& screenClass, QVariantMap arguments) {
  QWidget* screen = AppScreens::create(RouteTarget{screenClass, std::move(arguments)}, screenClass);
  runDetached(AppNavigator(this).push(screen), "Opening " + screenClass);
}

void SettingsScreen::openUrl(const QString& url) {
  // The address is a parameter and not a capture: a coroutine copies its parameters into its own
  // frame, while captures stay in the lambda, a temporary that is gone after this statement.
  runDetached(
      [](QString address) -> QCoro::Task<> { co_await AppUrlLauncher().open(address); }(url),
      QStringLiteral("Opening a link from the settings"));
}

QCoro::Task<> SettingsScreen::shareApp() {
  QPointer<SettingsScreen> self(this);
  // The screen's rectangle in global coordinates, worked out before the wait while the screen
  // surely exists.
  const QRect origin(mapToGlobal(QPoint(0, 0)), size());
  const std::shared_ptr<ShareSheet> sheet = ShareSheet::current();
  co_await sheet->shareFiles({}, shareAppText(appTexts(this)), origin);
  // `self` turns null when the screen is destroyed during the wait, so it is tested before `this`
  // is used. The toast is only for sheets that copy the text; with others nothing was put on the
  // clipboard to report.
  if (!self || !sheet->copiesText()) co_return;
  co_await showToast(this, appTexts(this).copied_to_clipboard_toast());
}

QCoro::Task<> SettingsScreen::openStoreListing() {
  QPointer<SettingsScreen> self(this);
  // The local shared pointer keeps the manager alive while its coroutine is suspended.
  const std::shared_ptr<AppStoreRatingManager> rating = getIt<AppStoreRatingManager>();
  const bool opened = co_await rating->openStoreListing();
  // A listing that opened needs no message; only a failure is reported.
  if (!self || opened) co_return;
  co_await showToast(this, appTexts(this).web_view_link_cannot_be_opened());
}

QCoro::Task<> SettingsScreen::askForNotifications() {
  QPointer<SettingsScreen> self(this);
  const std::shared_ptr<NotificationPermissionHandler> handler =
      getIt<NotificationPermissionHandler>();
  co_await handler->requestPermissionOrOpenSettings();
  // Asked after the request has finished, so the toast tells the status the user ended up with and
  // not the one before.
  const AuthorizationStatus status = co_await handler->getNotificationPermissionStatus();
  if (!self) co_return;
  const AppLocalizations& texts = appTexts(this);
  // Provisional authorization counts as allowed; any other status gives the toast that
  // notifications are off.
  const bool allowed =
      status == AuthorizationStatus::authorized || status == AuthorizationStatus::provisional;
  co_await showToast(this, allowed ? texts.allow_notifications_allowed_title()
                                   : texts.notifications_turned_off_toast());
}

QCoro::Task<> SettingsScreen::showAboutTheAppDialog() {
  QPointer<SettingsScreen> self(this);
  // The version arrives asynchronously, so the user may have left the hub by then; in that case no
  // page is pushed.
  const QString version = co_await ApiCommonFields().versionName();
  if (!self) co_return;
  co_await AppNavigator(this).push(new AboutAppScreen(version));
}

QCoro::Task<> SettingsScreen::openAmazonBooks() {
  QPointer<SettingsScreen> self(this);
  const QString url = co_await getIt<AmazonBooksUrlBuilder>()->url(appTexts(this));
  // openUrl() is a member of the screen, so the link is dropped if the screen has gone while the
  // address was being built.
  if (!self) co_return;
  openUrl(url);
}

// Stores the answer whether it is yes or no and rebuilds, as the list reads only the member and
// does not ask by itself.
QCoro::Task<> SettingsScreen::askWhetherTheConsentFormIsAvailable() {
  QPointer<SettingsScreen> self(this);
  const bool available = co_await getIt<AdsConsentManager>()->isConsentFormAvailable();
  if (!self) co_return;
  m_consentFormAvailable = available;
  rebuild();
}

// Works like the consent question but is started on Android alone; the answer decides on the
// widgets row and can bring in the whole Android section.
QCoro::Task<> SettingsScreen::askWhetherWidgetsCanBePinned() {
  QPointer<SettingsScreen> self(this);
  const bool supported = co_await getIt<HomeScreenWidgetPinning>()->isRequestPinWidgetSupported();
  if (!self) co_return;
  m_widgetPinningSupported = supported;
  rebuild();
}

#include "moc_settings_screen.cpp"
