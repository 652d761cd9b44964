#pragma once

#include <QCoro/QCoroTask>
#include <QVariant>

// Tells the native host that the stored quit data changed, so that it publishes them to the
// widgets and the watch. Call it only after the save has completed: the host reads the stored
// value itself.
class NativePlatformNotifier {
 public:
  // The host's reply; a host without a handler, or one that answers with an error, fails it.
  QCoro::Task<QVariant> notifyQuitterUpdate() const;
};
