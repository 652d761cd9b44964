#include "common/infrastructure/http/api_common_fields.h"

#include <QDebug>

#include "common/common_log.h"

ApiCommonFields::ApiCommonFields(Source source) : m_source(std::move(source)) {}

QCoro::Task<QString> ApiCommonFields::version() const {
  return read(&PackageInfo::buildNumber);
}

QCoro::Task<QString> ApiCommonFields::versionName() const { return read(&PackageInfo::version); }

QCoro::Task<QString> ApiCommonFields::read(QString PackageInfo::*field) const {
  try {
    const PackageInfo info = co_await m_source();
    co_return info.*field;
  } catch (const std::exception& e) {
    qCDebug(lcHttp).noquote() << "Error getting version: " + QString::fromUtf8(e.what());
  }
  co_return QStringLiteral("unknown");
}
