#pragma once

#include <QSizeF>

enum class DeviceType { phone, tablet };

// Phone or tablet by the shortest side of the main view: a rotation keeps the answer, a
// split-screen resize may change it.
DeviceType deviceType();
DeviceType deviceTypeForSize(const QSizeF& logicalSize);
bool isPhone();
bool isTablet();
