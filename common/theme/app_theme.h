#pragma once

#include "common/theme/app_theme_data.h"

class QWidget;

// The app's light and dark themes, built anew at every call (they read the brand font family
// and the Cupertino look at that moment).
AppThemeData appThemeLight();
AppThemeData appThemeDark();

// Text styles derived from the theme that applies to `widget`.
AppTextStyle emptyStateTitleStyle(const QWidget* widget);
AppTextStyle bodyMediumSecondaryTextStyle(const QWidget* widget);
AppTextStyle bodySmallSecondaryTextStyle(const QWidget* widget);
AppTextStyle labelMediumSecondaryTextStyle(const QWidget* widget);
AppTextStyle labelSmallSecondaryTextStyle(const QWidget* widget);
// The colour of text in a read-only input field.
QColor readOnlyInputTextColor(const QWidget* widget);
