#pragma once

#include <QColor>

#include "common/theme/app_text_theme.h"
#include "common/theme/brightness.h"
#include "common/theme/color_scheme.h"
#include "common/theme/widgets/button_style.h"
#include "common/theme/widgets/card_theme.h"
#include "common/theme/widgets/input_theme.h"

class QPalette;
class QWidget;

enum class PageTransition { zoom, cupertinoSlide };

struct AppBarThemeData {
  AppTextStyle titleTextStyle;
};

struct TabBarThemeData {
  QColor indicatorColor;
  QColor labelColor;
  QColor unselectedLabelColor;
  bool indicatorAsWideAsTab = true;
  double labelPadding = 0.0;
  AppTextStyle labelStyle;
  AppTextStyle unselectedLabelStyle;
};

// Bottom sheets: the two top corners rounded, the bottom ones square, no border line.
struct BottomSheetThemeData {
  QColor backgroundColor;
  double topCornerRadius = 28.0;
};

// Everything a screen reads to look like the app: colours, text styles and the component
// styles. Widgets read it through `of`, which finds the nearest theme above them.
struct AppThemeData {
  Brightness brightness = Brightness::light;
  ColorScheme colorScheme;
  QColor scaffoldBackgroundColor;
  QColor cardColor;
  QColor dividerColor;
  QColor splashColor;
  bool splashEnabled = true;  // no ink splash on the Cupertino look
  QColor shadowColor;
  QColor hintColor;
  PageTransition pageTransition = PageTransition::cupertinoSlide;
  AppTextTheme textTheme;
  AppButtonStyle elevatedButton;
  AppButtonStyle outlinedButton;
  AppButtonStyle textButton;
  CardThemeData cardTheme;
  BottomSheetThemeData bottomSheetTheme;
  AppBarThemeData appBarTheme;
  TabBarThemeData tabBarTheme;
  InputDecorationThemeData inputDecorationTheme;
  QColor dialogBackgroundColor;
  QColor datePickerBackgroundColor;
  QColor timePickerBackgroundColor;

  bool isDark() const { return brightness == Brightness::dark; }

  // The Qt palette that makes standard widgets follow this theme.
  QPalette palette() const;

  // The theme that applies to `widget`: the nearest theme override among its ancestors, else
  // its app scope's theme.
  static const AppThemeData& of(const QWidget* widget);
};
