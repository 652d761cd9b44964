/*
 * Notes the time at construction and later sleeps only for what is left of kMinimum, so the time
 * the work itself took counts.
 */
#include "quitter/usecase/profile/data/minimum_duration.h"

#include "platform/scheduler.h"
#include "platform/time_provider.h"

// m_start is read from m_clock, so m_clock must stay declared before it.
MinimumDuration::MinimumDuration(std::shared_ptr<TimeProvider> clock,
                                 std::shared_ptr<Scheduler> scheduler)
    : m_clock(std::move(clock)), m_scheduler(std::move(scheduler)), m_start(m_clock->now()) {}

QCoro::Task<> MinimumDuration::waitForTheRest() const {
  const std::chrono::milliseconds passed(m_start.msecsTo(m_clock->now()));
  // After 300 ms of work another 700 ms are slept; after 1000 ms or more there is no sleep.
  if (passed >= kMinimum) co_return;
  const std::shared_ptr<Scheduler> scheduler = m_scheduler;
  co_await scheduler->sleepFor(kMinimum - passed);
}
