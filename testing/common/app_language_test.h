#pragma once

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "common/theme/app_ui_preferences_provider.h"
#include "platform/device_locale.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "testing/qt_printers.h"

// A registry with UI preferences and a fixed device locale, so the app language of a test is
// whatever it sets.
class AppLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceRegistry::instance().reset();
    m_store = std::make_shared<PreferenceStore>(m_dir.filePath("preferences.sqlite"));
    m_preferences = std::make_shared<AppUiPreferencesProvider>(m_store);
    QCoro::waitFor(m_preferences->loadAppUIPreferences());
    ServiceRegistry::instance().registerSingleton<AppUiPreferencesProvider>(m_preferences);
    ServiceRegistry::instance().registerFactory<DeviceLocale>(
        [this] { return std::make_shared<DeviceLocale>(m_deviceLocale); });
  }
  void TearDown() override { ServiceRegistry::instance().reset(); }

  void setDeviceLocale(const QString& name) { m_deviceLocale = name; }
  // Absent follows the device.
  void setAppLanguage(const std::optional<QString>& code) { m_preferences->setLanguageCode(code); }

  QString m_deviceLocale = QStringLiteral("en_US");
  QTemporaryDir m_dir;
  std::shared_ptr<PreferenceStore> m_store;
  std::shared_ptr<AppUiPreferencesProvider> m_preferences;
};
