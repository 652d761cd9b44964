#include "platform/device_locale.h"

#include <QLocale>

#include "platform/service_registry.h"

DeviceLocale::DeviceLocale(std::optional<QString> fixedName) : m_fixedName(std::move(fixedName)) {}

QString DeviceLocale::localeName() const {
  if (m_fixedName) return *m_fixedName;
  const QLocale system = QLocale::system();
  if (system.language() == QLocale::C) return QStringLiteral("en_US");
  return system.name();
}

QString DeviceLocale::current() {
  auto& registry = ServiceRegistry::instance();
  if (registry.isRegistered<DeviceLocale>()) return registry.get<DeviceLocale>()->localeName();
  return DeviceLocale().localeName();
}
