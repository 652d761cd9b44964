#include "quitter/start_up_trace.h"

#include "platform/service_registry.h"

StartUpTrace& StartUpTrace::instance() {
  return *ServiceRegistry::instance().getOrRegister<StartUpTrace>();
}

void StartUpTrace::add(const QString& step) { m_steps.append(step); }
