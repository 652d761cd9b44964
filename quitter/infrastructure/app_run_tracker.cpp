#include "quitter/infrastructure/app_run_tracker.h"

#include <optional>

#include "platform/detached_task.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"

namespace {

// What every tracker shares; it lives in the registry, so a reset forgets what was loaded.
struct SharedState {
  std::shared_ptr<PreferenceStore> store;
  std::optional<qint64> firstRunMs;
  std::optional<qint64> lastRunMs;
  std::optional<qint64> totalRuns;
};

SharedState& state() { return *ServiceRegistry::instance().getOrRegister<SharedState>(); }

}  // namespace

AppRunTracker::AppRunTracker()
    : AppRunTracker(getIt<PreferenceStore>(), getIt<TimeProvider>()) {}

AppRunTracker::AppRunTracker(std::shared_ptr<PreferenceStore> store,
                             std::shared_ptr<TimeProvider> clock)
    : m_store(std::move(store)), m_clock(std::move(clock)) {}

qint64 AppRunTracker::nowMs() const { return m_clock->now().toMSecsSinceEpoch(); }

PreferenceStore& AppRunTracker::store() const {
  return state().store ? *state().store : *m_store;
}

QCoro::Task<> AppRunTracker::init() {
  SharedState& shared = state();
  if (shared.firstRunMs) co_return;
  shared.store = m_store;
  std::optional<qint64> firstRun = m_store->getInt(kFirstRunKey);
  if (!firstRun) {
    firstRun = nowMs();
    runDetached(m_store->setInt(kFirstRunKey, *firstRun), "Storing the first run failed");
  }
  shared.firstRunMs = firstRun;
  shared.totalRuns = m_store->getInt(kTotalRunsKey).value_or(1);
}

void AppRunTracker::trackNewAppRun() {
  SharedState& shared = state();
  const qint64 now = nowMs();
  if (!shared.lastRunMs) shared.lastRunMs = store().getInt(kLastRunKey);
  if (shared.lastRunMs && now - *shared.lastRunMs < kMinimumGap.count()) return;
  shared.lastRunMs = now;
  runDetached(store().setInt(kLastRunKey, now), "Storing the last run failed");
  shared.totalRuns = getTotalAppRuns() + 1;
  runDetached(store().setInt(kTotalRunsKey, *shared.totalRuns),
              "Storing the run count failed");
}

qint64 AppRunTracker::getTotalAppRuns() {
  SharedState& shared = state();
  if (!shared.totalRuns) shared.totalRuns = store().getInt(kTotalRunsKey).value_or(1);
  return *shared.totalRuns;
}

std::chrono::milliseconds AppRunTracker::timeSinceFirstRun() const {
  return std::chrono::milliseconds(nowMs() - state().firstRunMs.value_or(nowMs()));
}

QCoro::Task<> AppRunTracker::setFirstRunForDebug(const QDateTime& date) {
  SharedState& shared = state();
  shared.firstRunMs = date.toMSecsSinceEpoch();
  co_await store().setInt(kFirstRunKey, *shared.firstRunMs);
}

void AppRunTracker::forgetLoadedState() { state() = SharedState{}; }
