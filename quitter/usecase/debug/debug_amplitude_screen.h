#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;
class QScrollArea;
class QVBoxLayout;

// The product analytics for developers: whether tracking is on and why, whether the client
// exists and a project key is configured (never the key), a test event, forcing tracking on,
// the check-list of common faults, and the in-app log with its clearing.
class DebugAmplitudeScreen : public QWidget {
  Q_OBJECT
 public:
  explicit DebugAmplitudeScreen(QWidget* parent = nullptr);

  // The five lines of the status box.
  static QString statusText();

 private:
  void loadStatus();
  void loadLogs();
  void setResult(const QString& text);

  QPointer<QLabel> m_status;
  QPointer<QLabel> m_result;
  QPointer<QWidget> m_logSection;
  QVBoxLayout* m_logLines = nullptr;
  QScrollArea* m_logList = nullptr;
};
