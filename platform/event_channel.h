#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

// A stream of events from the native host on a named channel. Events flow while the object
// lives; the host learns when the first listener comes and the last one goes.
class NativeHost;

class EventChannel : public QObject {
  Q_OBJECT
 public:
  explicit EventChannel(QString name, QObject* parent = nullptr);
  ~EventChannel() override;

  const QString& name() const { return m_name; }

 signals:
  void event(const QVariant& value);

 private:
  QString m_name;
  // The host it listens to: a registry reset may replace the host while the channel lives.
  QPointer<NativeHost> m_host;
};
