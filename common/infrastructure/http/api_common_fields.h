#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>

#include "platform/package_info.h"

// The app's version as the back end and the about dialog see it. Never fails: when the platform
// cannot tell, the answer is "unknown".
class ApiCommonFields {
 public:
  using Source = std::function<QCoro::Task<PackageInfo>()>;

  explicit ApiCommonFields(Source source = &PackageInfo::fromPlatform);

  // The build number, sent with every request as "app".
  QCoro::Task<QString> version() const;
  // The human version name (for example "1.0.0").
  QCoro::Task<QString> versionName() const;

 private:
  QCoro::Task<QString> read(QString PackageInfo::*field) const;
  Source m_source;
};
