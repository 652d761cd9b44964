#include "platform/scheduler.h"

#include <QTimer>
#include <coroutine>

#include "platform/service_registry.h"

namespace {
// The real-time scheduler used while none is registered; its pending work goes with a reset.
struct UnregisteredScheduler {
  std::shared_ptr<Scheduler> scheduler = std::make_shared<Scheduler>();
};
}  // namespace

std::shared_ptr<Scheduler> Scheduler::current() {
  auto& registry = ServiceRegistry::instance();
  if (registry.isRegistered<Scheduler>()) return registry.get<Scheduler>();
  return registry.getOrRegister<UnregisteredScheduler>()->scheduler;
}

Scheduler::~Scheduler() {
  for (QTimer* timer : std::as_const(m_timers)) delete timer;
}

Scheduler::Id Scheduler::schedule(std::chrono::milliseconds delay, std::function<void()> work) {
  const Id id = m_nextId++;
  auto* timer = new QTimer();
  timer->setSingleShot(true);
  timer->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer, &QTimer::timeout, [this, id, work = std::move(work)] {
    if (QTimer* done = m_timers.take(id)) done->deleteLater();
    work();
  });
  m_timers.insert(id, timer);
  timer->start(delay);
  return id;
}

void Scheduler::cancel(Id id) {
  // Stopped first: a timer already due in this turn of the loop would still fire before it is
  // deleted, into work whose owner may be gone.
  if (QTimer* timer = m_timers.take(id)) {
    timer->stop();
    timer->deleteLater();
  }
}

namespace {
struct DelayAwaiter {
  Scheduler* scheduler;
  std::chrono::milliseconds delay;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) {
    scheduler->schedule(delay, [handle] { handle.resume(); });
  }
  void await_resume() const noexcept {}
};
}  // namespace

QCoro::Task<> Scheduler::sleepFor(std::chrono::milliseconds delay) {
  co_await DelayAwaiter{this, delay};
}
