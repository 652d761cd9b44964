/*
 * Shows the theme and language settings and builds the whole page anew on a retranslation or when
 * the preferences report a change. A choice makes a round trip: the row's callback logs it and
 * stores it with AppUiPreferencesProvider, and the next rebuild reads the selection back from
 * there. The rows therefore keep nothing that has to survive a rebuild. Option values travel as
 * QVariant, holding the enum's number for themes and a string for languages.
 */
#include "quitter/usecase/settings/appearance/advanced_settings_screen.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <QJsonObject>
#include <QPointer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/locale/app_locale.h"
#include "common/theme/app_theme_mode.h"
#include "common/theme/app_ui_preferences_provider.h"
#include "common/utils/pretty_string.h"
#include "common/widget/app_texts.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/service_registry.h"
#include "quitter/analytics/analytics_manager.h"
#include "quitter/usecase/settings/api/list_of_languages.h"
#include "quitter/usecase/settings/appearance/advanced_settings_row.h"

namespace {

constexpr char32_t kThemeRowIcon = 0xEEF7;
constexpr char32_t kLanguageRowIcon = 0xE366;

// Fixed names for the analytics event, so that the logged value does not change with the app's
// language.
QString themeName(AppTheme theme) {
  switch (theme) {
    case AppTheme::light:
      return QStringLiteral("light");
    case AppTheme::dark:
      return QStringLiteral("dark");
    // Leaves the switch for the return below, which also covers a number outside the enum. Without
    // a default branch the compiler can warn about a theme that is added later.
    case AppTheme::system:
      break;
  }
  return QStringLiteral("system");
}

// The platform's name of the locale in the app's language, none where it knows no better than
// the code itself.
std::optional<QString> localisedLocaleName(const Locale& locale, const Locale& appLocale) {
  const icu::Locale named(locale.toString().toLatin1().constData());
  const icu::Locale in(appLocale.toString().toLatin1().constData());
  icu::UnicodeString name;
  named.getDisplayName(in, name);
  const QString text(reinterpret_cast<const QChar*>(name.getBuffer()), name.length());
  // ICU repeats the code when it has no name for it. Treating that as none lets the caller choose
  // its own fallback.
  if (text.isEmpty() || text == locale.toString()) return std::nullopt;
  return text;
}

}  // namespace

// Prepares only the empty layout and the connection; the page itself comes from rebuild().
AdvancedSettingsScreen::AdvancedSettingsScreen(QWidget* parent) : LocalizedWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // With this screen as the receiver, Qt drops the connection when the screen is destroyed.
  connect(getIt<AppUiPreferencesProvider>().get(), &AppUiPreferencesProvider::changed, this,
          &AdvancedSettingsScreen::rebuild);
}

// Tries the language's own name, then ICU's name in the app's language, then the bare locale
// string. "de" stops at "Deutsch", while "fil" has no row in the table and goes on to ICU.
// Capitalising comes last because the table holds lower-case names such as "polski".
QString AdvancedSettingsScreen::languageDisplayName(const Locale& locale,
                                                    const Locale& appLocale) {
  std::optional<QString> name = ListOfLanguages::getDisplayLanguage(locale);
  if (!name) name = localisedLocaleName(locale, appLocale);
  return PrettyString(name.value_or(locale.toString())).capitalize();
}

void AdvancedSettingsScreen::retranslate(const AppLocalizations&) { rebuild(); }

void AdvancedSettingsScreen::rebuild() {
  const AppLocalizations& texts = appTexts(this);
  auto* column = new QWidget;
  auto* rows = new QVBoxLayout(column);
  rows->setContentsMargins(0, 16, 0, 16);
  rows->setSpacing(0);
  rows->addWidget(themeRow(texts));
  rows->addWidget(languageRow(texts));
  // Takes up the remaining height, so that the rows stay at the top.
  rows->addStretch();

  AppScaffold::Options options;
  options.title = texts.advanced_settings_title();
  options.body = new AppScrollArea(new AppMaxWidthContainer(column));
  auto* page = new AppScaffold(options);
  layout()->addWidget(page);
  // The old page goes once the new one stands, so that the screen never shows empty.
  if (m_page) {
    m_page->hide();
    // Deletion waits for the event loop because a rebuild may start from the callback of a row on
    // this very page.
    m_page->deleteLater();
  }
  m_page = page;
}

QWidget* AdvancedSettingsScreen::themeRow(const AppLocalizations& texts) {
  const auto preferences = getIt<AppUiPreferencesProvider>();
  QList<BottomSheetOption> options;
  // The order is the one shown in the sheet. The system theme comes first, and the row falls back
  // to the first option if no value matches.
  for (AppTheme theme : {AppTheme::system, AppTheme::light, AppTheme::dark}) {
    options.append({static_cast<int>(theme), getDisplayText(theme, texts)});
  }
  auto* row = new AdvancedSettingsRow(
      kThemeRowIcon, texts.advanced_settings_theme(),
      static_cast<int>(preferences->selectedAppTheme()), options, [](const QVariant& value) {
        // Reverses the cast to int made when the options were filled.
        const auto theme = static_cast<AppTheme>(value.toInt());
        AnalyticsManager().logEventWithParameters("theme_changed",
                                                  QJsonObject{{"selected", themeName(theme)}});
        // The provider is fetched again at the time of the choice, so the callback holds no
        // pointer to the screen or its rows.
        getIt<AppUiPreferencesProvider>()->setTheme(theme);
      });
  row->setObjectName("advanced_settings_theme_row");
  return row;
}

QList<BottomSheetOption> AdvancedSettingsScreen::languageOptions(const AppLocalizations& texts,
                                                                 const Locale& appLocale) {
  const QString systemDefault = texts.advanced_settings_system_default();
  // The translated text serves as both value and label of this entry. languageRow() recognises the
  // entry by that text, so both methods have to take it from the same translations.
  QList<BottomSheetOption> options{{systemDefault, systemDefault}};
  for (const Locale& locale : AppLocalizations::supportedLocales()) {
    options.append({locale.toString(), languageDisplayName(locale, appLocale)});
  }
  return options;
}

QWidget* AdvancedSettingsScreen::languageRow(const AppLocalizations& texts) {
  const QString systemDefault = texts.advanced_settings_system_default();
  // A stored code that names none of the options reads as the system default.
  QVariant selected = systemDefault;
  const QList<BottomSheetOption> options =
      languageOptions(texts, getIt<AppLocale>()->catalogueLocale());
  // No stored code means the system default. An empty optional equals no string, so the loop below
  // then leaves the selection as it is.
  const std::optional<QString> stored =
      getIt<AppUiPreferencesProvider>()->getSelectedLanguageCode();
  for (const BottomSheetOption& option : options) {
    // With "de" stored, the option whose value is "de" becomes the selected one.
    if (stored == option.value.toString()) selected = option.value;
  }
  auto* row = new AdvancedSettingsRow(
      kLanguageRowIcon, texts.advanced_settings_language(), selected, options,
      [systemDefault](const QVariant& value) {
        AnalyticsManager().logEvent("language_changed");
        const QString chosen = value.toString();
        // The system default is stored as no code at all, since its translated text would match
        // nothing once the language changes.
        getIt<AppUiPreferencesProvider>()->setLanguageCode(
            chosen == systemDefault ? std::nullopt : std::optional<QString>(chosen));
      });
  row->setObjectName("advanced_settings_language_row");
  return row;
}

#include "moc_advanced_settings_screen.cpp"
