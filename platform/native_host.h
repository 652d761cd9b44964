#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>

// Our stand-in for the phone's native host, inside the app's process: it answers method calls
// and feeds event streams on named channels. Features install their handlers as they land; a
// call nobody handles fails with MissingPluginException.
class NativeHost : public QObject {
  Q_OBJECT
 public:
  using MethodHandler =
      std::function<QCoro::Task<QVariant>(const QString& method, const QVariant& arguments)>;
  using ListenHandler = std::function<void(bool listening)>;

  // The host of the service registry: its handlers go with a registry reset.
  static NativeHost& instance();

  // An empty handler removes the channel's handler.
  void setMethodCallHandler(const QString& channel, MethodHandler handler);
  bool hasMethodCallHandler(const QString& channel) const;
  QCoro::Task<QVariant> handleMethodCall(const QString& channel, const QString& method,
                                         const QVariant& arguments);

  // Told when the first listener of a channel arrives (true) and the last one leaves (false).
  void setStreamHandler(const QString& channel, ListenHandler handler);
  void emitEvent(const QString& channel, const QVariant& event);

  void addListener(const QString& channel);
  void removeListener(const QString& channel);

 signals:
  void eventEmitted(const QString& channel, const QVariant& event);

 private:
  NativeHost();
  QHash<QString, MethodHandler> m_methodHandlers;
  QHash<QString, ListenHandler> m_streamHandlers;
  QHash<QString, int> m_listeners;
};
