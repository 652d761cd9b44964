#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "common/l10n/locale.h"
#include "common/theme/app_ui_preferences.h"

class PreferenceStore;

// Holds the UI preferences for the whole app and tells its listeners of every change. Changes
// are written at once; nothing waits for the write.
class AppUiPreferencesProvider : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* kPreferenceKey = "app_ui_preferences";

  explicit AppUiPreferencesProvider(std::shared_ptr<PreferenceStore> store,
                                    std::function<void()> onLanguageChanged = {},
                                    QObject* parent = nullptr);

  // Reads the stored record; a first start stores the defaults. A stored record that cannot be
  // read is replaced by the defaults (and reported), so start-up always goes on.
  QCoro::Task<AppUiPreferences> loadAppUIPreferences();

  void setLanguageCode(const std::optional<QString>& code);
  void setTheme(AppTheme theme);

  std::optional<QString> getSelectedLanguageCode() const;
  bool isUsingSystemDefaultLanguage() const { return !getSelectedLanguageCode(); }
  std::optional<QString> selectedShortLanguageCode() const;
  std::optional<Locale> selectedLocale() const;
  std::optional<Locale> computeAppLocale() const;
  AppTheme selectedAppTheme() const;
  ThemeMode selectedThemeMode() const;
  const std::optional<AppUiPreferences>& preferences() const { return m_preferences; }

 signals:
  void changed();
  // After `changed`, when the change was a language choice (also the same one again).
  void languageChanged();

 private:
  void notifyAndPersist();

  std::shared_ptr<PreferenceStore> m_store;
  std::function<void()> m_onLanguageChanged;
  std::optional<AppUiPreferences> m_preferences;
};
