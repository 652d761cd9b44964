#include "common/infrastructure/platform/device_type.h"

#include <algorithm>

#include "common/infrastructure/platform/main_view.h"

namespace {
constexpr double kTabletShortestSide = 550.0;
}

DeviceType deviceTypeForSize(const QSizeF& logicalSize) {
  const double shortest = std::min(logicalSize.width(), logicalSize.height());
  return shortest < kTabletShortestSide ? DeviceType::phone : DeviceType::tablet;
}

DeviceType deviceType() { return deviceTypeForSize(MainView::logicalSize()); }
bool isPhone() { return deviceType() == DeviceType::phone; }
bool isTablet() { return deviceType() == DeviceType::tablet; }
