#pragma once

#include <QObject>

#include "quitter/usecase/heart_recovery/data/rhr_status.h"

class EventChannel;

// The host's change events, one stream for the whole process (it lives in the registry).
// Unknown events are dropped.
class RhrChangeStream : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* kChannel = "com.dornick.velmora/heart-recovery/changes";

  explicit RhrChangeStream(QObject* parent = nullptr);
  // The process's stream, made on first use.
  static RhrChangeStream* shared();

 signals:
  void changed(RhrDataChange change);

 private:
  EventChannel* m_channel;
};
