#pragma once

#include <QColor>

#include "common/theme/app_text_theme.h"

// The app's text theme: brand family and weights for headlines and titles, line heights for
// the body; sizes come from the Material type scale.
AppTextTheme velmoraTextTheme(const QColor& color);
