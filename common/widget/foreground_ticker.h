#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "platform/scheduler.h"

// A screen's periodic refresh: calls `tick` every period on the registry's scheduler while it
// runs, held while the app is in the background and, on its return, run at once and again
// every period.
class ForegroundTicker : public QObject {
  Q_OBJECT
 public:
  ForegroundTicker(std::chrono::milliseconds period, std::function<void()> tick,
                   QObject* parent = nullptr);
  ~ForegroundTicker() override;

  // Nothing when it runs already.
  void start();
  void stop();
  bool isRunning() const { return m_running; }

 private:
  void scheduleNext();
  void cancelPending();

  std::chrono::milliseconds m_period;
  std::function<void()> m_tick;
  std::shared_ptr<Scheduler> m_scheduler;
  bool m_running = false;
  // Stopped by the app going to the background, not by the screen.
  bool m_heldInBackground = false;
  std::optional<Scheduler::Id> m_pending;
};
