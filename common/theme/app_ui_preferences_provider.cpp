#include "common/theme/app_ui_preferences_provider.h"

#include <QJsonDocument>
#include <stdexcept>

#include "common/l10n/locale_x.h"
#include "platform/crash_reporter.h"
#include "platform/detached_task.h"
#include "platform/preference_store.h"

AppUiPreferencesProvider::AppUiPreferencesProvider(std::shared_ptr<PreferenceStore> store,
                                                   std::function<void()> onLanguageChanged,
                                                   QObject* parent)
    : QObject(parent), m_store(std::move(store)), m_onLanguageChanged(std::move(onLanguageChanged)) {}

QCoro::Task<AppUiPreferences> AppUiPreferencesProvider::loadAppUIPreferences() {
  const auto stored = m_store->getString(kPreferenceKey);
  if (stored) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(stored->toUtf8(), &error);
    try {
      if (!document.isObject()) throw std::invalid_argument("app_ui_preferences: not a JSON object");
      m_preferences = AppUiPreferences::fromJson(document.object());
      // A copy: GCC 12 moves from an lvalue named in co_return.
      co_return AppUiPreferences(*m_preferences);
    } catch (const std::invalid_argument& e) {
      CrashReporter::instance().recordNonFatal("Unreadable UI preferences, using the defaults",
                                               QString::fromUtf8(e.what()));
    }
  }
  m_preferences = AppUiPreferences{};
  notifyAndPersist();
  co_return AppUiPreferences(*m_preferences);
}

void AppUiPreferencesProvider::notifyAndPersist() {
  emit changed();
  if (!m_preferences) return;
  runDetached(m_store->setString(kPreferenceKey, QString::fromUtf8(m_preferences->toJsonText())),
              "Saving the UI preferences failed");
}

void AppUiPreferencesProvider::setLanguageCode(const std::optional<QString>& code) {
  if (m_preferences) m_preferences->language = code;
  notifyAndPersist();
  emit languageChanged();
  if (m_onLanguageChanged) m_onLanguageChanged();
}

void AppUiPreferencesProvider::setTheme(AppTheme theme) {
  if (m_preferences) m_preferences->theme = theme;
  notifyAndPersist();
}

std::optional<QString> AppUiPreferencesProvider::getSelectedLanguageCode() const {
  if (!m_preferences || !m_preferences->language) return std::nullopt;
  if (*m_preferences->language == "zh_CN") return QStringLiteral("zh_Hans");
  return m_preferences->language;
}

std::optional<QString> AppUiPreferencesProvider::selectedShortLanguageCode() const {
  if (!m_preferences || !m_preferences->language) return std::nullopt;
  return m_preferences->language->left(2);
}

std::optional<Locale> AppUiPreferencesProvider::selectedLocale() const {
  const auto code = getSelectedLanguageCode();
  if (!code) return std::nullopt;
  if (*code == "zh") return Locale{"zh", "Hans", "CN"};
  return LocaleX::fromString(*code);
}

std::optional<Locale> AppUiPreferencesProvider::computeAppLocale() const {
  const auto code = getSelectedLanguageCode();
  if (!code) return std::nullopt;
  return LocaleX::fromString(*code);
}

AppTheme AppUiPreferencesProvider::selectedAppTheme() const {
  if (!m_preferences) throw std::logic_error("UI preferences not loaded");
  return m_preferences->theme;
}

ThemeMode AppUiPreferencesProvider::selectedThemeMode() const {
  switch (selectedAppTheme()) {
    case AppTheme::system: return ThemeMode::system;
    case AppTheme::light: return ThemeMode::light;
    case AppTheme::dark: return ThemeMode::dark;
  }
  throw std::invalid_argument("Unknown selected app theme");
}

#include "moc_app_ui_preferences_provider.cpp"
