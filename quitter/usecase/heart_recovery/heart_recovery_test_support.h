#pragma once

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "common/infrastructure/platform/platform_wrapper.h"
#include "platform/native_host.h"
#include "platform/platform_exception.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/usecase/heart_recovery/data/channel_rhr_data_source.h"
#include "quitter/usecase/heart_recovery/data/rhr_change_stream.h"
#include "quitter/usecase/heart_recovery/setup_heart_recovery.h"
#include "testing/virtual_clock.h"

// Opens the calls that a scripted host holds back.
class HeartRecoveryGate : public QObject {
  Q_OBJECT
 signals:
  void opened();
};

// A scripted health store behind the heart-recovery channel: its answers, the calls it got
// and, when held, calls that wait until the gate opens.
struct ScriptedHeartRecoveryHost {
  QString availability = "available";
  QString authorization = "authorized";
  QString authorizationAfterPrompt = "authorized";
  QVariant readReply = QVariantMap{{"samples", QVariantList()}};
  // Thrown by every call when set.
  std::function<void()> failure;
  bool holdAvailability = false;
  QStringList calls;
  QVariantMap lastReadArguments;
  HeartRecoveryGate gate;

  // Answers the channel from now on.
  void install() {
    NativeHost::instance().setMethodCallHandler(
        ChannelRhrDataSource::kChannel,
        [this](const QString& method, const QVariant& arguments) -> QCoro::Task<QVariant> {
          calls.append(method);
          if (failure) failure();
          if (method == "availability") {
            if (holdAvailability) co_await qCoro(&gate, &HeartRecoveryGate::opened);
            // Copies: g++ 12 moves members named in co_return.
            co_return QVariant(QString(availability));
          }
          if (method == "authorization-status") co_return QVariant(QString(authorization));
          if (method == "request-authorization") {
            authorization = authorizationAfterPrompt;
            co_return QVariant(QString(authorization));
          }
          if (method == "read-resting-heart-rate") {
            lastReadArguments = arguments.toMap();
            co_return QVariant(readReply);
          }
          if (method == "install-provider") co_return QVariant();
          throw MissingPluginException(method);
        });
  }
  int count(const QString& method) const { return static_cast<int>(calls.count(method)); }
  void sendEvent(const QString& event) {
    NativeHost::instance().emitEvent(RhrChangeStream::kChannel, event);
  }
};

// A sample map as the host sends it: a start in UTC and a heart rate.
inline QVariantMap heartRecoverySampleMap(const QDateTime& start, double bpm,
                                          const QString& sourceId = "watch") {
  return {{"startTime", start.toMSecsSinceEpoch()},
          {"endTime", start.addSecs(60).toMSecsSinceEpoch()},
          {"beatsPerMinute", bpm},
          {"sourceId", sourceId},
          {"sourceName", "Watch"}};
}

// The feature's services on a virtual clock, as an iOS device.
inline std::shared_ptr<VirtualClock> setUpHeartRecoveryServices(const QDateTime& now) {
  auto clock = std::make_shared<VirtualClock>(now);
  auto& registry = ServiceRegistry::instance();
  registry.registerSingleton<TimeProvider>(clock);
  auto platform = std::make_shared<PlatformWrapper>();
  platform->overrideWrappedPlatform(WrappedPlatform::iOS);
  registry.registerSingleton<PlatformWrapper>(platform);
  setupHeartRecovery();
  return clock;
}
