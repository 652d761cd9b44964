/*
 * Turns the host's status events into watchStatus signals and sends the two watch app requests to
 * the native data channel. The event channel is a child of the service and is deleted with it.
 */
#include "quitter/usecase/settings/companions/wear_os_service.h"

#include "platform/event_channel.h"
#include "platform/method_channel.h"
#include "platform/native_data_channel.h"

WearOsService::WearOsService(QObject* parent)
    : QObject(parent), m_statusChannel(new EventChannel(kStatusChannel, this)) {
  connect(m_statusChannel, &EventChannel::event, this,
          [this](const QVariant& event) { emit watchStatus(wearOsStatusFromEvent(event)); });
}

// Nothing is caught here, so a failure of the host comes out of the caller's co_await.
QCoro::Task<> WearOsService::launchWearApp() const {
  co_await MethodChannel(NativeDataChannel::kChannel).invokeMethod("launch-wear-app");
}

QCoro::Task<> WearOsService::installWearApp() const {
  co_await MethodChannel(NativeDataChannel::kChannel).invokeMethod("install-wear-app");
}

#include "moc_wear_os_service.cpp"
