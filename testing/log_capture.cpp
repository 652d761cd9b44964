#include "testing/log_capture.h"

#include <QLoggingCategory>

namespace {
QStringList& captured() {
  static QStringList lines;
  return lines;
}

QLoggingCategory::CategoryFilter& previousFilter() {
  static QLoggingCategory::CategoryFilter filter = nullptr;
  return filter;
}

void collect(QtMsgType, const QMessageLogContext&, const QString& message) {
  captured() << message;
}

// The app's debug lines are off by default; a capture sees them all.
void enableAppDebugLines(QLoggingCategory* category) {
  if (previousFilter()) previousFilter()(category);
  if (QByteArrayView(category->categoryName()).startsWith("velmora.")) {
    category->setEnabled(QtDebugMsg, true);
    category->setEnabled(QtInfoMsg, true);
  }
}
}  // namespace

LogCapture::LogCapture() : m_previous(qInstallMessageHandler(collect)) {
  captured().clear();
  previousFilter() = QLoggingCategory::installFilter(enableAppDebugLines);
}

LogCapture::~LogCapture() {
  QLoggingCategory::installFilter(previousFilter());
  qInstallMessageHandler(m_previous);
  captured().clear();
}

const QStringList& LogCapture::lines() const { return captured(); }
