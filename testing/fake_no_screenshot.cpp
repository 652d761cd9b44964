#include "testing/fake_no_screenshot.h"

QCoro::Task<> FakeNoScreenshot::screenshotOff() {
  calls << "off";
  co_await NoScreenshot::screenshotOff();
}

QCoro::Task<> FakeNoScreenshot::screenshotOn() {
  calls << "on";
  co_await NoScreenshot::screenshotOn();
}
