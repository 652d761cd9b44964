#pragma once

#include <QStringList>

#include "platform/no_screenshot.h"

// The screenshot blocking stand-in that also records each call ("off", "on") in order.
class FakeNoScreenshot : public NoScreenshot {
 public:
  QCoro::Task<> screenshotOff() override;
  QCoro::Task<> screenshotOn() override;

  QStringList calls;
};
