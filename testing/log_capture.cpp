#include "testing/log_capture.h"

namespace {
QStringList& captured() {
  static QStringList lines;
  return lines;
}

void collect(QtMsgType, const QMessageLogContext&, const QString& message) {
  captured() << message;
}
}  // namespace

LogCapture::LogCapture() : m_previous(qInstallMessageHandler(collect)) { captured().clear(); }

LogCapture::~LogCapture() {
  qInstallMessageHandler(m_previous);
  captured().clear();
}

const QStringList& LogCapture::lines() const { return captured(); }
