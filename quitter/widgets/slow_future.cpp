#include "quitter/widgets/slow_future.h"

#include "platform/scheduler.h"

QCoro::Task<> shortDelay() { co_await Scheduler::current()->sleepFor(std::chrono::seconds(1)); }
