#include "platform/no_screenshot.h"

NoScreenshot::NoScreenshot(QObject* parent) : QObject(parent) {}

QCoro::Task<> NoScreenshot::screenshotOff() {
  setAllowed(false);
  co_return;
}

QCoro::Task<> NoScreenshot::screenshotOn() {
  setAllowed(true);
  co_return;
}

void NoScreenshot::setAllowed(bool allowed) {
  if (m_allowed == allowed) return;
  m_allowed = allowed;
  emit changed(allowed);
}

#include "moc_no_screenshot.cpp"
