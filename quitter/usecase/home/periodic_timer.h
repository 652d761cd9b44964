#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/scheduler.h"

// Runs work every period on the injected scheduler until cancelled or destroyed.
class PeriodicTimer {
 public:
  PeriodicTimer(std::shared_ptr<Scheduler> scheduler, std::chrono::milliseconds period,
                std::function<void()> work);
  ~PeriodicTimer();
  PeriodicTimer(const PeriodicTimer&) = delete;
  PeriodicTimer& operator=(const PeriodicTimer&) = delete;

  void cancel();
  bool isActive() const { return m_active; }

 private:
  void arm();

  std::shared_ptr<Scheduler> m_scheduler;
  std::chrono::milliseconds m_period;
  std::function<void()> m_work;
  Scheduler::Id m_next = 0;
  bool m_active = true;
};
