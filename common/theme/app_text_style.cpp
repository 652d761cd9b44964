#include "common/theme/app_text_style.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

AppTextStyle AppTextStyle::merge(const AppTextStyle& other) const {
  AppTextStyle s = *this;
  if (other.family) s.family = other.family;
  if (other.weight) s.weight = other.weight;
  if (other.size) s.size = other.size;
  if (other.height) s.height = other.height;
  if (other.letterSpacing) s.letterSpacing = other.letterSpacing;
  if (other.color) s.color = other.color;
  return s;
}

QFont AppTextStyle::font(const QFont& base, double textScale) const {
  QFont f = base;
  // The base font's families stay behind as fallbacks for the letters the family lacks.
  if (family) f.setFamilies(QStringList{*family} + base.families());
  if (weight) f.setWeight(static_cast<QFont::Weight>(*weight));
  if (size) f.setPixelSize(qMax(1, qRound(*size * textScale)));
  if (letterSpacing) f.setLetterSpacing(QFont::AbsoluteSpacing, *letterSpacing * textScale);
  return f;
}

void AppTextStyle::applyTo(QWidget& widget, double textScale) const {
  widget.setFont(font(QGuiApplication::font(), textScale));
  if (!color) return;
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, *color);
  palette.setColor(QPalette::Text, *color);
  widget.setPalette(palette);
}
