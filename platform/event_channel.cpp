#include "platform/event_channel.h"

#include "platform/native_host.h"

EventChannel::EventChannel(QString name, QObject* parent)
    : QObject(parent), m_name(std::move(name)), m_host(&NativeHost::instance()) {
  connect(m_host, &NativeHost::eventEmitted, this,
          [this](const QString& channel, const QVariant& value) {
            if (channel == m_name) emit event(value);
          });
  m_host->addListener(m_name);
}

EventChannel::~EventChannel() {
  if (m_host) m_host->removeListener(m_name);
}

#include "moc_event_channel.cpp"
