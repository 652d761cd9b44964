/*
 * Holds the fonts, text colours and system version gates of the widget views. The gates compare
 * the system version with a minimum for the build through fromVersion, and textColor asks one of
 * them before it uses the tint.
 */
#include "widget_extension/extension/widget_style.h"

namespace {
// The minimum has minor version 0, so with a phone gate of 18 version 17.5 fails and 18.0 passes.
bool fromVersion(const SystemVersion& version, ExtensionBuild build, int phone, int watch) {
  return version >= SystemVersion{build == ExtensionBuild::phone ? phone : watch, 0};
}
}  // namespace

QFont WidgetStyle::font(TextStyle style, QFont::Weight weight) {
  // Sizes are set in pixels because WidgetText scales the font's pixelSize, which is -1 for a font
  // set in points.
  QFont font;
  switch (style) {
    case TextStyle::title:
      font.setPixelSize(28);
      break;
    case TextStyle::title2:
      font.setPixelSize(22);
      break;
    case TextStyle::headline:
      font.setPixelSize(17);
      // Normal is also the default argument, so a headline asked for explicitly as Normal becomes
      // semi-bold too.
      if (weight == QFont::Normal) weight = QFont::DemiBold;
      break;
    case TextStyle::caption:
      font.setPixelSize(12);
      break;
    case TextStyle::caption2:
      font.setPixelSize(11);
      break;
  }
  font.setWeight(weight);
  return font;
}

QColor WidgetStyle::textColor(const WidgetEnvironment& environment, ExtensionBuild build) {
  // The tint goes first. An accented screen without accentable content, such as a phone on 15,
  // falls through to white.
  if (environment.accented && accentableContent(environment, build)) return accentTint();
  return WidgetFamilies::isAccessory(environment.family) || environment.accented
             ? QColor(Qt::white)
             : QColor(Qt::black);
}

bool WidgetStyle::accentableContent(const WidgetEnvironment& environment, ExtensionBuild build) {
  return build == ExtensionBuild::watch || fromVersion(environment.systemVersion, build, 16, 0);
}

bool WidgetStyle::desaturatedAccentedImages(const WidgetEnvironment& environment,
                                            ExtensionBuild build) {
  return fromVersion(environment.systemVersion, build, 18, 11);
}

bool WidgetStyle::contentMarginsDisabled(const SystemVersion& version, ExtensionBuild build) {
  return fromVersion(version, build, 17, 10);
}

QColor WidgetStyle::accentTint() { return QColor(255, 178, 84); }
