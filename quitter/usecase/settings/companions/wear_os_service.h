#pragma once

#include <QCoro/QCoroTask>
#include <QObject>

#include "quitter/usecase/settings/companions/wear_os_status.h"

class EventChannel;

// The Wear OS companion app through the native host: its status while this object lives, and
// the requests to open or install it on the connected watch.
class WearOsService : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* kStatusChannel = "com.dornick.velmora/wear-os/status";

  explicit WearOsService(QObject* parent = nullptr);

  // Fail with the host's failure (on the desktop: no Wear OS device).
  QCoro::Task<> launchWearApp() const;
  QCoro::Task<> installWearApp() const;

 signals:
  // Each status the host reports; nothing else (its errors are dropped).
  void watchStatus(WearOsStatus status);

 private:
  EventChannel* m_statusChannel;
};
