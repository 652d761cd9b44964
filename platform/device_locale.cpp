#include "platform/device_locale.h"

#include <QLocale>

DeviceLocale::DeviceLocale(std::optional<QString> fixedName, QObject* parent)
    : QObject(parent), m_fixedName(std::move(fixedName)) {}

QString DeviceLocale::localeName() const {
  if (m_fixedName) return *m_fixedName;
  const QLocale system = QLocale::system();
  if (system.language() == QLocale::C) return QStringLiteral("en_US");
  return system.name();
}

void DeviceLocale::setFixedName(const QString& name) {
  if (m_fixedName == name) return;
  m_fixedName = name;
  emit changed();
}

#include "moc_device_locale.cpp"
