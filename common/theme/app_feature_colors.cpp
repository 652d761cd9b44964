#include "common/theme/app_feature_colors.h"

#include <cmath>

#include "common/theme/app_theme_data.h"
#include "common/theme/dark_mode_checker.h"

namespace {

QColor adaptive(const QWidget* widget, QRgb dark, QRgb light) {
  return QColor::fromRgba(isDarkMode(widget) ? dark : light);
}

QColor tinted(const QWidget* widget, QRgb base, double darkOpacity, double lightOpacity) {
  return compositeOver(QColor::fromRgba(base), isDarkMode(widget) ? darkOpacity : lightOpacity,
                       AppThemeData::of(widget).cardColor);
}

}  // namespace

QColor compositeOver(const QColor& base, double opacity, const QColor& below) {
  const auto channel = [opacity](int top, int bottom) {
    return static_cast<int>(std::lround(opacity * top + (1.0 - opacity) * bottom));
  };
  return QColor(channel(base.red(), below.red()), channel(base.green(), below.green()),
                channel(base.blue(), below.blue()));
}

QColor primaryTextAdaptive(const QWidget* w) { return adaptive(w, 0xDEFFFFFF, 0xFF191D21); }
QColor secondaryTextAdaptive(const QWidget* w) { return adaptive(w, 0x99FFFFFF, 0xFF616161); }
QColor strokeAdaptive(const QWidget* w) { return adaptive(w, 0xFF383838, 0xFFDBDBDB); }
QColor interactiveBackgroundColor(const QWidget* w) {
  return adaptive(w, 0xFF2EA86D, 0xFF52D094);
}

QColor homeRowBackground(const QWidget* w) {
  if (isDarkMode(w)) return QColor(0xFF1E1E1E);
  return AppThemeData::of(w).scaffoldBackgroundColor;
}

QColor homeRowBackgroundOnHover(const QWidget* w) { return adaptive(w, 0xFF383838, 0x4452D094); }
QColor adminReportsDismissForeground(const QWidget* w) {
  return adaptive(w, 0xFF52D094, 0xFF24285B);
}
QColor adminReportsInformationForeground(const QWidget* w) {
  return adaptive(w, 0xFF61AFFF, 0xFF24285B);
}
QColor communityMessageOptionsIcon(const QWidget* w) { return AppThemeData::of(w).hintColor; }

QColor adminReportsReasonBackground(const QWidget* w) { return tinted(w, 0xFFFFD200, 0.12, 0.16); }
QColor adminReportsDismissBackground(const QWidget* w) {
  return tinted(w, 0xFF52D094, 0.12, 0.15);
}
QColor adminReportsReporterHistoryBackground(const QWidget* w) {
  return tinted(w, 0xFF61AFFF, 0.18, 0.23);
}
QColor adminReportsInformationBackground(const QWidget* w) {
  return tinted(w, 0xFF61AFFF, 0.12, 0.13);
}

QColor adminReportsHeaderHistoryBackground() {
  static const QColor value = compositeOver(QColor(0xFF61AFFF), 0.18, QColor(0xFF24285B));
  return value;
}
