#include "platform/device_identifier.h"

#include <QFile>
#include <QSaveFile>
#include <QUuid>

#include "platform/app_paths.h"
#include "platform/platform_exception.h"

QCoro::Task<QString> DeviceIdentifier::read() {
  const QString path = AppPaths::home() + "/device_id";
  QFile stored(path);
  if (stored.open(QIODevice::ReadOnly)) {
    const QString id = QString::fromUtf8(stored.readAll());
    if (!id.trimmed().isEmpty()) co_return id;
  }
  const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(id.toUtf8()) < 0 || !file.commit()) {
    throw PlatformException("device-id", "cannot store the device identifier in " + path);
  }
  co_return id;
}
