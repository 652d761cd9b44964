#pragma once

#include <QColor>
#include <QString>
#include <optional>

// How a special day is greeted: texts, picture, the small notification icon and, for New Year
// only, the colours of its screen.
struct SpecialDayDetail {
  QString title;
  QString subtitle;
  // The vector picture's asset path.
  QString svgPath;
  QString notificationIcon;
  std::optional<QColor> backgroundColor;
  std::optional<QColor> textColor;
  bool operator==(const SpecialDayDetail&) const = default;
};
