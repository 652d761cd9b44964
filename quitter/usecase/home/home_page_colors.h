#pragma once

#include <QColor>

// The home page's own background, which the clock's strips continue.
namespace HomePageColors {
inline QColor page(bool dark) { return dark ? QColor(18, 18, 18) : QColor(247, 244, 244); }
}  // namespace HomePageColors
