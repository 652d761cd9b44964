#pragma once

#include <memory>

class TimeProvider;
class WatchSyncService;

// The watch app's delegate: notes the day the app was last opened, which travels with every
// update request.
class ExtensionDelegate {
 public:
  ExtensionDelegate(std::shared_ptr<WatchSyncService> service, std::shared_ptr<TimeProvider> clock);

  // Each time the app becomes active.
  void applicationDidBecomeActive();

 private:
  std::shared_ptr<WatchSyncService> m_service;
  std::shared_ptr<TimeProvider> m_clock;
};
