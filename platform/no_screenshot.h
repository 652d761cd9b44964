#pragma once

#include <QCoro/QCoroTask>
#include <QObject>

// The platform's screenshot blocking for the app's window. A desktop cannot stop screen capture,
// so this stand-in only keeps the state the app asked for and tells listeners about it.
class NoScreenshot : public QObject {
  Q_OBJECT
 public:
  explicit NoScreenshot(QObject* parent = nullptr);

  // Screenshots and screen recording off.
  virtual QCoro::Task<> screenshotOff();
  // Screenshots and screen recording allowed again.
  virtual QCoro::Task<> screenshotOn();

  bool screenshotsAllowed() const { return m_allowed; }

 signals:
  void changed(bool screenshotsAllowed);

 private:
  void setAllowed(bool allowed);
  bool m_allowed = true;
};
