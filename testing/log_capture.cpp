#include "testing/log_capture.h"

#include <QLoggingCategory>

namespace {
// The capture that collects now: a message handler is a plain function, so it finds the
// capture here. Each capture restores the one it replaced.
LogCapture* g_active = nullptr;

QLoggingCategory::CategoryFilter g_previousFilter = nullptr;

// The app's debug lines are off by default; a capture sees them all.
void enableAppDebugLines(QLoggingCategory* category) {
  if (g_previousFilter) g_previousFilter(category);
  if (QByteArrayView(category->categoryName()).startsWith("velmora.")) {
    category->setEnabled(QtDebugMsg, true);
    category->setEnabled(QtInfoMsg, true);
  }
}
}  // namespace

void LogCapture::collect(QtMsgType, const QMessageLogContext&, const QString& message) {
  if (g_active) g_active->m_lines << message;
}

LogCapture::LogCapture() : m_previous(qInstallMessageHandler(collect)), m_outer(g_active) {
  if (!m_outer) g_previousFilter = QLoggingCategory::installFilter(enableAppDebugLines);
  g_active = this;
}

LogCapture::~LogCapture() {
  g_active = m_outer;
  if (!m_outer) QLoggingCategory::installFilter(g_previousFilter);
  qInstallMessageHandler(m_previous);
}
