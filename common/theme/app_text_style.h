#pragma once

#include <QColor>
#include <QString>
#include <optional>

class QFont;
class QWidget;

// A text style whose unset fields inherit from the style it is merged onto. Sizes are logical
// pixels; `height` is the line height as a multiple of the size; `weight` runs 100 to 900.
struct AppTextStyle {
  std::optional<QString> family;  // none: the platform's default font
  std::optional<int> weight;
  std::optional<double> size;
  std::optional<double> height;
  std::optional<double> letterSpacing;
  std::optional<QColor> color;

  // This style with every field that `other` sets taken from `other`.
  AppTextStyle merge(const AppTextStyle& other) const;
  // The font of this style on top of `base`, its size multiplied by `textScale`.
  QFont font(const QFont& base, double textScale = 1.0) const;

  // Gives `widget` this style's font (on the app's default font) and text colour.
  void applyTo(QWidget& widget, double textScale = 1.0) const;

  bool operator==(const AppTextStyle&) const = default;
};
