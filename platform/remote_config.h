#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// A remote configuration service: in-app defaults, values fetched from afar, and the active
// values, which change only when fetched values are activated. Fetch and activate fail by
// throwing.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  virtual QCoro::Task<> setDefaults(QJsonObject defaults) = 0;
  // Fetches, then activates what was fetched; true when the active values changed.
  virtual QCoro::Task<bool> fetchAndActivate() = 0;
  // Fetches and keeps the values for a later activation.
  virtual QCoro::Task<> fetch() = 0;
  // The last fetched values become the active ones; false when nothing was waiting.
  virtual QCoro::Task<bool> activate() = 0;
  // The active value of the key, else its default, else undefined.
  virtual QJsonValue value(const QString& key) const = 0;
};
