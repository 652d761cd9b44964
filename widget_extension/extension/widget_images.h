#pragma once

#include <QImage>
#include <QLocale>
#include <QString>
#include <optional>

#include "widget_extension/core/quitter_view_model.h"
#include "widget_extension/extension/extension_build.h"
#include "widget_extension/extension/velmora_stat.h"
#include "widget_extension/widget_kit/widget_environment.h"

// The extension's pictures, drawn at the pixel size of their place.
namespace WidgetImages {
// The named image ("flame", "circularLogo", ...) at `size` points for the display scale.
QImage named(const QString& name, double size, double scale);
// The stat's icon: its named image, or for money the coin with the view model's symbol (the
// locale's, else "$", without one), "money" when no coin can be drawn.
QImage iconImage(const std::optional<QuitFigures::QuitterViewModel>& model, VelmoraStat stat,
                 double size, double scale, const QLocale& locale = QLocale());
// An icon or logo as an accented screen shows it: desaturated where the system keeps the
// shading, else as it is (the screen tints it).
QImage retroWidgetAccented(const QImage& image, const WidgetEnvironment& environment,
                           ExtensionBuild build);
}  // namespace WidgetImages
