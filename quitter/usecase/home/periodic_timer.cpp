#include "quitter/usecase/home/periodic_timer.h"

PeriodicTimer::PeriodicTimer(std::shared_ptr<Scheduler> scheduler,
                             std::chrono::milliseconds period, std::function<void()> work)
    : m_scheduler(std::move(scheduler)), m_period(period), m_work(std::move(work)) {
  arm();
}

PeriodicTimer::~PeriodicTimer() { cancel(); }

void PeriodicTimer::cancel() {
  if (!m_active) return;
  m_active = false;
  m_scheduler->cancel(m_next);
}

void PeriodicTimer::arm() {
  m_next = m_scheduler->schedule(m_period, [this] {
    // The next tick is due one period after this one, whatever the work does meanwhile.
    arm();
    m_work();
  });
}
