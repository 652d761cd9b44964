#pragma once

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "common/infrastructure/locale/app_locale.h"
#include "common/theme/app_ui_preferences_provider.h"
#include "platform/device_locale.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "testing/qt_printers.h"

// UI preferences, a fixed device locale and the app locale over them, put in the registry, so the
// app language of a test is whatever it sets. A fixture that resets the registry makes one after.
class AppLanguageServices {
 public:
  AppLanguageServices()
      : m_store(std::make_shared<PreferenceStore>(m_dir.filePath("preferences.sqlite"))),
        m_preferences(std::make_shared<AppUiPreferencesProvider>(m_store)),
        m_device(std::make_shared<DeviceLocale>(QStringLiteral("en_US"))),
        m_locale(std::make_shared<AppLocale>(m_preferences, m_device)) {
    QCoro::waitFor(m_preferences->loadAppUIPreferences());
    auto& registry = ServiceRegistry::instance();
    registry.registerSingleton<AppUiPreferencesProvider>(m_preferences);
    registry.registerSingleton<DeviceLocale>(m_device);
    registry.registerSingleton<AppLocale>(m_locale);
  }

  void setDeviceLocale(const QString& name) { m_device->setFixedName(name); }
  // Absent follows the device.
  void setAppLanguage(const std::optional<QString>& code) { m_preferences->setLanguageCode(code); }

  AppUiPreferencesProvider& preferences() { return *m_preferences; }
  AppLocale& locale() { return *m_locale; }

 private:
  QTemporaryDir m_dir;
  std::shared_ptr<PreferenceStore> m_store;
  std::shared_ptr<AppUiPreferencesProvider> m_preferences;
  std::shared_ptr<DeviceLocale> m_device;
  std::shared_ptr<AppLocale> m_locale;
};

class AppLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceRegistry::instance().reset();
    m_language = std::make_unique<AppLanguageServices>();
  }
  void TearDown() override {
    ServiceRegistry::instance().reset();
    m_language.reset();
  }

  void setDeviceLocale(const QString& name) { m_language->setDeviceLocale(name); }
  void setAppLanguage(const std::optional<QString>& code) { m_language->setAppLanguage(code); }

  std::unique_ptr<AppLanguageServices> m_language;
};
