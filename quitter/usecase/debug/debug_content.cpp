/*
 * Fills the developer menu by building the whole list of rows anew from the current state of the
 * services. A language change, a preference change and a platform change all end in rebuild(), so
 * the rows need no updating one by one. A choice in a dropdown goes to its service, and the
 * service's change signal brings the new value back into the menu. The clearing and the screenshot
 * switching run as detached coroutines that may outlast the menu, so they hold it through a
 * QPointer and check that after waiting.
 */
#include "quitter/usecase/debug/debug_content.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <QPointer>
#include <QVBoxLayout>
#include <exception>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/disk/file_manager.h"
#include "common/infrastructure/locale/app_locale.h"
#include "common/infrastructure/native/native_platform_notifier.h"
#include "common/infrastructure/platform/platform_wrapper.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/app_theme_mode.h"
#include "common/theme/app_ui_preferences_provider.h"
#include "common/widget/app_snackbar.h"
#include "common/widget/app_texts.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/safe_top_box.h"
#include "platform/detached_task.h"
#include "platform/no_screenshot.h"
#include "platform/service_registry.h"
#include "quitter/infrastructure/locale_iteration.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/debug/debug_dropdown.h"
#include "quitter/usecase/debug/debug_list_tile.h"
#include "quitter/usecase/debug/debug_log.h"
#include "quitter/usecase/debug/debug_page.h"
#include "quitter/usecase/debug/debug_switch.h"

namespace {

constexpr char32_t kLocaleCyclingIcon = 0xE366;
constexpr char32_t kScreenshotBlockingIcon = 0xF2D0;

// `name` has three uses: the screen class that open() gets, the key that picks a special action in
// entries(), and the end of the row's object name.
struct DebugEntry {
  const char* name;
  const char* title;
  char32_t icon;
};

// The toolbar's height under the status bar, then some air.
constexpr int kDebugMenuTopSpace = 56 + 48;

}  // namespace

DebugContent::DebugContent(QWidget* parent)
    : LocalizedWidget(parent),
      m_platform(getIt<PlatformWrapper>()),
      m_noScreenshot(getIt<NoScreenshot>()) {
  setObjectName("debug_content");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The constructor makes no rows itself: they come from rebuild(), through retranslate() or one
  // of these two signals.
  connect(getIt<AppUiPreferencesProvider>().get(), &AppUiPreferencesProvider::changed, this,
          &DebugContent::rebuild);
  connect(m_platform.get(), &PlatformWrapper::changed, this, &DebugContent::rebuild);
}

QString DebugContent::localeRowText(const Locale& locale, const Locale& appLocale) {
  const icu::Locale named(locale.languageCode.toLatin1().constData());
  const icu::Locale in(appLocale.toString().toLatin1().constData());
  icu::UnicodeString name;
  named.getDisplayLanguage(in, name);
  // ICU holds its text as UTF-16, as QString does, so the units are copied as they are. The length
  // is passed because the buffer need not end in a zero. Only the language code is named: for both
  // "pt" and "pt_BR" an English app gives "pt - Portuguese".
  QString text(reinterpret_cast<const QChar*>(name.getBuffer()), name.length());
  if (text.isEmpty()) text = locale.languageCode;
  return locale.languageCode + " - " + text;
}

void DebugContent::retranslate(const AppLocalizations&) { rebuild(); }

// Builds a complete new list and swaps it for the old one. Whatever a row keeps only in its
// widgets, such as an open dropdown or the scroll position, is lost, so lasting state has to live
// in the services.
void DebugContent::rebuild() {
  const AppLocalizations& texts = appTexts(this);
  auto* column = new QWidget;
  auto* rows = new QVBoxLayout(column);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  rows->addWidget(new SafeTopBox);
  rows->addSpacing(kDebugMenuTopSpace);
  rows->addWidget(themeAndLanguage(texts));
  rows->addWidget(wrappedPlatform());
  rows->addWidget(localeCycling());
  rows->addWidget(entries());
  rows->addWidget(screenshotBlocking());
  rows->addWidget(new SafeBottomBox);
  rows->addStretch();

  auto* list = new AppScrollArea(column);
  list->setObjectName("debug_content_list");
  layout()->addWidget(list);
  // The old list goes once the new one stands, so that the menu never shows empty.
  if (m_list) {
    m_list->hide();
    // Deleted later rather than at once, because the rebuild may have been set off by a control in
    // the old list whose handler is still running.
    m_list->deleteLater();
  }
  m_list = list;
}

QWidget* DebugContent::themeAndLanguage(const AppLocalizations& texts) {
  const auto preferences = getIt<AppUiPreferencesProvider>();
  auto* section = new QWidget;
  auto* column = new QVBoxLayout(section);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  QList<DebugDropdown::Option> themes;
  for (AppTheme theme : {AppTheme::system, AppTheme::light, AppTheme::dark}) {
    themes.append({static_cast<int>(theme), getDisplayText(theme, texts)});
  }
  // The option values are the enum's integers, so the cast in the handler exactly undoes the one
  // made here.
  auto* theme = new DebugDropdown(
      "App Theme:", themes, static_cast<int>(preferences->selectedAppTheme()),
      [](const QVariant& value) {
        getIt<AppUiPreferencesProvider>()->setTheme(static_cast<AppTheme>(value.toInt()));
      });
  theme->setObjectName("debug_theme");
  column->addWidget(theme);

  const QString systemDefault = texts.advanced_settings_system_default();
  const Locale appLocale = getIt<AppLocale>()->catalogueLocale();
  // A null value stands for "no stored language": it marks the first row here, is what an empty
  // preference selects below, and is turned back into nullopt when chosen.
  QList<DebugDropdown::Option> languages{{QVariant(), systemDefault}};
  for (const Locale& locale : AppLocalizations::supportedLocales()) {
    languages.append({locale.toString(), localeRowText(locale, appLocale)});
  }
  const std::optional<QString> stored = preferences->getSelectedLanguageCode();
  // A stored code that no row has leaves every row unchosen.
  const QVariant selected = stored ? QVariant(*stored) : QVariant();
  auto* language =
      new DebugDropdown("App Language:", languages, selected, [](const QVariant& value) {
        // Only the language: "pt_BR" stores "pt", "zh_HK" "zh".
        const std::optional<QString> code =
            value.isNull() ? std::nullopt
                           : std::optional<QString>(value.toString().section(u'_', 0, 0));
        getIt<AppUiPreferencesProvider>()->setLanguageCode(code);
      });
  language->setObjectName("debug_language");
  column->addWidget(language);
  return section;
}

QWidget* DebugContent::wrappedPlatform() {
  const std::optional<WrappedPlatform> override = m_platform->wrappedPlatformOverride();
  // The override decides first: without one the row says "System default", even though isIOS()
  // still has an answer then. The three texts double as option values, so they must match the ones
  // compared in the handler.
  const QString selected = !override ? "System default" : m_platform->isIOS() ? "iOS" : "Android";
  QPointer<DebugContent> self(this);
  auto* platform = new DebugDropdown(
      "Wrapped platform:",
      {{"System default", "System default"}, {"iOS", "iOS"}, {"Android", "Android"}}, selected,
      [self](const QVariant& value) {
        if (!self) return;
        const QString chosen = value.toString();
        self->m_platform->overrideWrappedPlatform(
            chosen == "iOS"       ? std::optional(WrappedPlatform::iOS)
            : chosen == "Android" ? std::optional(WrappedPlatform::android)
                                  : std::nullopt);
      });
  platform->setObjectName("debug_platform");
  return platform;
}

QWidget* DebugContent::localeCycling() {
  LocaleIteration* iteration = LocaleIteration::of(this);
  auto* toggle = new DebugSwitch;
  toggle->setObjectName("debug_locale_cycling_switch");
  // Set before the toggled signal is connected below, so that showing the present state doesn't
  // start or stop the cycling.
  toggle->setChecked(iteration && iteration->isIteratingThroughLocales());
  // Outside a host that can cycle, the switch stays visible but can't be used.
  toggle->setEnabled(iteration != nullptr);
  auto* tile = new DebugListTile(kLocaleCyclingIcon, "Iterate through locales", [toggle] {
    if (toggle->isEnabled()) toggle->click();
  });
  tile->setObjectName("debug_locale_cycling");
  tile->setTrailing(toggle);
  QPointer<DebugContent> self(this);
  connect(toggle, &QAbstractButton::toggled, this, [self](bool on) {
    // Looked up again at each toggle rather than kept from the build, so that no old pointer to
    // the host is used.
    LocaleIteration* cycling = self ? LocaleIteration::of(self) : nullptr;
    if (!cycling) return;
    if (on) {
      cycling->startIterateThroughLocales();
    } else {
      cycling->stopIterateThroughLocales();
    }
  });
  return tile;
}

QWidget* DebugContent::entries() {
  static constexpr DebugEntry kEntries[] = {
      {"DesignSystemScreen", "Design System", 0xEF02},
      {"DebugScreenLauncherScreen", "Launch screens", 0xF055D},
      {"DebugCredentialsScreen", "Credentials", 0xF4AA},
      {"DebugNotificationsScreen", "Notifications", 0xE155},
      {"DebugCachesScreen", "Caches", 0xE3DB},
      {"DebugBuddiesScreen", "Buddies", 0xF26A},
      {"update_widgets", "Update widgets", 0xE692},
      {"RequestEnableNotificationsScreen", "Request enable notifications", 0xE450},
      {"clear_temporary_directory", "Clear app temporary directory", 0xE1BB},
      {"DebugAdMobConsentScreen", "Ads consent", 0xF05D3},
  };
  // Read once per build. Nothing here listens to the credentials, so a sign-in while the menu is
  // open shows only after the next rebuild.
  const bool signedIn = getIt<CredentialsDatabase>()->credentials().has_value();
  auto* section = new QWidget;
  auto* column = new QVBoxLayout(section);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  for (const DebugEntry& entry : kEntries) {
    const QString name = QString::fromLatin1(entry.name);
    if (name == ScreenNames::kDebugCredentials && !signedIn) continue;
    std::function<void()> action;
    // Two names are not screens but direct actions, and one screen needs an argument; the other
    // names are opened as they stand. A new entry without a branch here is therefore taken as a
    // screen class.
    if (name == "update_widgets") {
      action = [] {
        runDetached(NativePlatformNotifier().notifyQuitterUpdate(), "Updating the widgets failed");
      };
    } else if (name == "clear_temporary_directory") {
      action = [this] { clearTemporaryDirectory(); };
    } else if (name == ScreenNames::kRequestEnableNotifications) {
      action = [this, name] {
        open(name, {{QStringLiteral("launchedFrom"), QStringLiteral("debug")}});
      };
    } else {
      action = [this, name] { open(name); };
    }
    auto* tile = new DebugListTile(entry.icon, entry.title, action);
    tile->setObjectName("debug_entry_" + name);
    column->addWidget(tile);
  }
  return section;
}

QWidget* DebugContent::screenshotBlocking() {
  auto* toggle = new DebugSwitch;
  toggle->setObjectName("debug_screenshot_switch");
  // The platform's state, not a guess: the switch shows what holds now.
  toggle->setChecked(!m_noScreenshot->screenshotsAllowed());
  auto* tile = new DebugListTile(kScreenshotBlockingIcon, "Block screenshots & recording",
                                 [toggle] { toggle->click(); });
  tile->setObjectName("debug_screenshot_blocking");
  tile->setTrailing(toggle);
  // Uses clicked, not toggled, because setChecked() does not emit clicked: moving the switch from
  // code can't call the service again. For a press on an unchecked switch, `on` is true, the
  // switch goes back to unchecked, and setScreenshotsBlocked(true) checks it after the service has
  // succeeded.
  connect(toggle, &QAbstractButton::clicked, this, [this, toggle](bool on) {
    // The switch moves once the platform has done it.
    toggle->setChecked(!on);
    setScreenshotsBlocked(on);
  });
  return tile;
}

void DebugContent::open(const QString& screenClass, const QVariantMap& arguments) {
  openDebugTarget(this, screenClass, arguments);
}

void DebugContent::clearTemporaryDirectory() {
  QPointer<DebugContent> self(this);
  // The lambda captures nothing and takes the pointer as a parameter, because a coroutine copies
  // its parameters into its own frame. Captures would belong to the temporary lambda, which is
  // gone once this statement ends.
  runDetached(
      [](QPointer<DebugContent> self) -> QCoro::Task<> {
        QString message = QStringLiteral("Temporary directory cleared");
        try {
          co_await FileManager().clearTemporaryDirectory();
        } catch (const std::exception& e) {
          message = "Temporary directory not cleared: " + QString::fromUtf8(e.what());
        }
        // The menu may have been closed during the wait; the directory is cleared all the same,
        // only the message is dropped.
        if (self) AppSnackBar(self).show(message);
      }(self),
      "Clearing the temporary directory failed");
}

void DebugContent::setScreenshotsBlocked(bool blocked) {
  QPointer<DebugContent> self(this);
  // A shared pointer of its own keeps the service alive until the task ends, even if the menu is
  // destroyed first.
  const std::shared_ptr<NoScreenshot> service = m_noScreenshot;
  runDetached(
      [](QPointer<DebugContent> self, std::shared_ptr<NoScreenshot> service,
         bool blocked) -> QCoro::Task<> {
        try {
          if (blocked) {
            // The names run opposite to the switch: blocking turns screenshots off, and unblocking
            // turns them on.
            co_await service->screenshotOff();
          } else {
            co_await service->screenshotOn();
          }
        } catch (const std::exception& e) {
          qCWarning(lcDebugTools).noquote()
              << "NoScreenshot toggle failed: " + QString::fromUtf8(e.what());
          // The click handler has already put the switch back, so leaving here keeps it at the
          // state from before the press.
          co_return;
        }
        if (!self) co_return;
        // Found by name and not passed in, because a rebuild during the wait may have replaced the
        // switch that was pressed.
        if (auto* toggle = self->findChild<DebugSwitch*>("debug_screenshot_switch")) {
          toggle->setChecked(blocked);
        }
      }(self, service, blocked),
      "Switching the screenshot blocking failed");
}

#include "moc_debug_content.cpp"
