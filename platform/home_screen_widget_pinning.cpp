#include "platform/home_screen_widget_pinning.h"

QCoro::Task<bool> HomeScreenWidgetPinning::isRequestPinWidgetSupported() { co_return false; }

QCoro::Task<bool> HomeScreenWidgetPinning::requestPinWidget(const QString&, const QString&) {
  co_return false;
}
