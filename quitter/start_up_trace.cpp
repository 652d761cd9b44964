#include "quitter/start_up_trace.h"

StartUpTrace& StartUpTrace::instance() {
  static StartUpTrace trace;
  return trace;
}

void StartUpTrace::add(const QString& step) { m_steps.append(step); }
