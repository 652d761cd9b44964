#include "platform/device_info.h"

#include <QFile>
#include <QSysInfo>

namespace {
QString firmwareField(const QString& name) {
  QFile file("/sys/class/dmi/id/" + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).trimmed();
}
}  // namespace

QCoro::Task<DeviceInfo> DeviceInfo::read() {
  DeviceInfo info;
  info.brand = firmwareField("sys_vendor");
  info.model = firmwareField("product_name");
  if (info.brand.isEmpty()) info.brand = QSysInfo::productType();
  if (info.model.isEmpty()) info.model = QSysInfo::prettyProductName();
  info.modelName = info.model;
  co_return info;
}
