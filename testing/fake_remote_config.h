#pragma once

#include <QJsonObject>
#include <QStringList>

#include "platform/remote_config.h"

// Scriptable remote configuration: `remoteValues` is what a fetch gets, each `fail...` flag
// makes every such call throw; calls are recorded by name in order.
class FakeRemoteConfig : public RemoteConfig {
 public:
  QCoro::Task<> setDefaults(QJsonObject defaults) override;
  QCoro::Task<bool> fetchAndActivate() override;
  QCoro::Task<> fetch() override;
  QCoro::Task<bool> activate() override;
  QJsonValue value(const QString& key) const override;

  QJsonObject remoteValues;
  bool failFetch = false;
  bool failActivate = false;

  QStringList calls;
  QJsonObject defaults;
  QJsonObject active;

 private:
  std::optional<QJsonObject> m_fetched;
};
