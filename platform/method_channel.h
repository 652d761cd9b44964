#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariant>

// A named channel for calls to the native host.
class MethodChannel {
 public:
  explicit MethodChannel(QString name) : m_name(std::move(name)) {}

  // The host's answer; fails with PlatformException or MissingPluginException.
  QCoro::Task<QVariant> invokeMethod(const QString& method, const QVariant& arguments = {}) const;
  const QString& name() const { return m_name; }

 private:
  QString m_name;
};
