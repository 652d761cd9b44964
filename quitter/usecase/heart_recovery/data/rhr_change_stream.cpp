/*
 * Turns the host's text events into typed change signals; text that RhrStatus does not know and
 * values of other types emit nothing.
 */
#include "quitter/usecase/heart_recovery/data/rhr_change_stream.h"

#include "platform/event_channel.h"
#include "platform/service_registry.h"

RhrChangeStream::RhrChangeStream(QObject* parent)
    : QObject(parent), m_channel(new EventChannel(kChannel, this)) {
  connect(m_channel, &EventChannel::event, this, [this](const QVariant& value) {
    if (value.typeId() != QMetaType::QString) return;
    if (std::optional<RhrDataChange> change = RhrStatus::changeFrom(value.toString())) {
      emit changed(*change);
    }
  });
}

RhrChangeStream* RhrChangeStream::shared() {
  // The registry holds the shared pointer, so callers must not delete the stream.
  return ServiceRegistry::instance()
      .getOrRegister<RhrChangeStream>([] { return std::make_shared<RhrChangeStream>(); })
      .get();
}

#include "moc_rhr_change_stream.cpp"
