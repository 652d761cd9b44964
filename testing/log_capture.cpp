#include "testing/log_capture.h"

namespace {
// The capture that collects now: a message handler is a plain function, so it finds the
// capture here. Each capture restores the one it replaced.
LogCapture* g_active = nullptr;
}  // namespace

void LogCapture::collect(QtMsgType, const QMessageLogContext&, const QString& message) {
  if (g_active) g_active->m_lines << message;
}

LogCapture::LogCapture() : m_previous(qInstallMessageHandler(collect)), m_outer(g_active) {
  g_active = this;
}

LogCapture::~LogCapture() {
  g_active = m_outer;
  qInstallMessageHandler(m_previous);
}
