#include "platform/event_channel.h"

#include "platform/native_host.h"

EventChannel::EventChannel(QString name, QObject* parent)
    : QObject(parent), m_name(std::move(name)) {
  connect(&NativeHost::instance(), &NativeHost::eventEmitted, this,
          [this](const QString& channel, const QVariant& value) {
            if (channel == m_name) emit event(value);
          });
  NativeHost::instance().addListener(m_name);
}

EventChannel::~EventChannel() { NativeHost::instance().removeListener(m_name); }
