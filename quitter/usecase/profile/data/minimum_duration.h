#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <chrono>
#include <memory>

class Scheduler;
class TimeProvider;

// Saving or removing the picture lasts at least this long, so that a progress indicator never
// flashes; started at construction.
class MinimumDuration {
 public:
  static constexpr std::chrono::milliseconds kMinimum{1000};

  MinimumDuration(std::shared_ptr<TimeProvider> clock, std::shared_ptr<Scheduler> scheduler);

  // Completes once the minimum has passed since the start.
  QCoro::Task<> waitForTheRest() const;

 private:
  std::shared_ptr<TimeProvider> m_clock;
  std::shared_ptr<Scheduler> m_scheduler;
  QDateTime m_start;
};
