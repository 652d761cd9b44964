#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <chrono>
#include <memory>

class PreferenceStore;
class TimeProvider;

// Counts app runs (at most one per ten minutes) and remembers the first run, for the ads and the
// product analytics. Every instance shares one state per process, so instances can be made
// anywhere once `init()` has completed.
class AppRunTracker {
 public:
  static constexpr const char* kFirstRunKey = "first_run";
  static constexpr const char* kLastRunKey = "last_launch";
  static constexpr const char* kTotalRunsKey = "new_launch";
  static constexpr std::chrono::milliseconds kMinimumGap = std::chrono::minutes(10);

  // The preference store and the clock of the registry.
  AppRunTracker();
  AppRunTracker(std::shared_ptr<PreferenceStore> store, std::shared_ptr<TimeProvider> clock);

  // Loads the first run (stored now on a first start) and the run count, once per process.
  QCoro::Task<> init();
  // Counts a run unless the last counted one is less than ten minutes ago. Writes are not
  // awaited.
  void trackNewAppRun();
  qint64 getTotalAppRuns();
  std::chrono::milliseconds timeSinceFirstRun() const;
  QCoro::Task<> setFirstRunForDebug(const QDateTime& date);

  // Forgets what was loaded, as a fresh process would have nothing loaded (so does a registry
  // reset).
  static void forgetLoadedState();

 private:
  qint64 nowMs() const;
  // The store `init()` kept, else this instance's.
  PreferenceStore& store() const;

  std::shared_ptr<PreferenceStore> m_store;
  std::shared_ptr<TimeProvider> m_clock;
};
