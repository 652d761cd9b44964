#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects every Qt log line while it lives, the app's debug lines included, so a test can
// check what was (not) logged.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const QStringList& lines() const { return m_lines; }
  // Everything logged, as one text.
  QString text() const { return lines().join('\n'); }

 private:
  static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message);

  QtMessageHandler m_previous;
  LogCapture* m_outer;
  QStringList m_lines;
};
