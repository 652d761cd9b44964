#pragma once

#include <QColor>
#include <QFont>

#include "widget_extension/extension/extension_build.h"
#include "widget_extension/widget_kit/widget_environment.h"

// The text styles, colours and version gates the widget views share.
namespace WidgetStyle {
enum class TextStyle { title, title2, headline, caption, caption2 };

QFont font(TextStyle style, QFont::Weight weight = QFont::Normal);
// The texts' colour: the tint for accentable content on an accented screen, else the
// primary colour of the place (dark on the home screen, light on the lock screen and watch).
QColor textColor(const WidgetEnvironment& environment, ExtensionBuild build);
// Content is accentable on the phone from 16, on the watch always.
bool accentableContent(const WidgetEnvironment& environment, ExtensionBuild build);
// Images keep their shading, desaturated, on an accented screen: phone from 18, watch from 11.
bool desaturatedAccentedImages(const WidgetEnvironment& environment, ExtensionBuild build);
// The platform's content margins are turned off: phone from 17, watch from 10.
bool contentMarginsDisabled(const SystemVersion& version, ExtensionBuild build);
// The tint of an accented screen.
QColor accentTint();
}  // namespace WidgetStyle
