/*
 * Draws one timeline entry into an image without showing a window, and gathers the texts of its
 * labels. The render turns the family's size into pixels, refuses unusable sizes, lays the
 * configuration's view out in a hidden frame, then paints the backdrop and the view over it.
 * Layout and painting work in points; the image's device pixel ratio does the scaling.
 */
#include "widget_extension/host/widget_renderer.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <cmath>

namespace {

constexpr double kPlatterRadius = 22;

void paintBackdrop(QPainter& painter, const QRectF& area, const WidgetEnvironment& environment) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  if (WidgetFamilies::isAccessory(environment.family)) {
    // A piece of a dark wallpaper, so the light texts of the lock screen show.
    QLinearGradient wallpaper(area.topLeft(), area.bottomRight());
    wallpaper.setColorAt(0, QColor(34, 46, 72));
    wallpaper.setColorAt(1, QColor(18, 22, 36));
    painter.setBrush(wallpaper);
    painter.drawRoundedRect(area, 12, 12);
    return;
  }
  painter.setBrush(environment.accented ? QColor(44, 44, 46) : QColor(Qt::white));
  painter.drawRoundedRect(area, kPlatterRadius, kPlatterRadius);
}

}  // namespace

double WidgetRenderer::contentMargin(const WidgetConfiguration& configuration,
                                     const WidgetEnvironment& environment,
                                     WidgetPlatform platform) {
  // Major is compared before minor, so 16.4 on the phone is below 17.0 and gets no margin.
  const SystemVersion from =
      platform == WidgetPlatform::phone ? SystemVersion{17, 0} : SystemVersion{10, 0};
  if (configuration.contentMarginsDisabled || environment.systemVersion < from) return 0;
  return WidgetFamilies::isAccessory(environment.family) ? 0 : 16;
}

std::optional<WidgetRenderer::Rendering> WidgetRenderer::render(
    const WidgetConfiguration& configuration, const TimelineEntry& entry,
    const WidgetEnvironment& environment, WidgetPlatform platform) {
  const QSizeF points = WidgetFamilies::size(environment.family);
  const double width = std::ceil(points.width() * environment.displayScale);
  const double height = std::ceil(points.height() * environment.displayScale);
  // Negating the whole condition also refuses a NaN scale, for which each comparison is false. It
  // must come before the casts to int, which are undefined for values out of range.
  if (!(width >= 1 && height >= 1 && width <= kMaxPixelsASide && height <= kMaxPixelsASide)) {
    return std::nullopt;
  }
  QImage image(static_cast<int>(width), static_cast<int>(height),
               QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return std::nullopt;
  image.setDevicePixelRatio(environment.displayScale);
  // A new QImage holds uninitialised pixels, and the backdrop leaves the corners unpainted.
  image.fill(Qt::transparent);

  QWidget frame;
  frame.setAttribute(Qt::WA_DontShowOnScreen);
  frame.setAttribute(Qt::WA_TranslucentBackground);
  frame.setLayoutDirection(QLocale().textDirection());
  const int margin = static_cast<int>(contentMargin(configuration, environment, platform));
  auto* layout = new QVBoxLayout(&frame);
  layout->setContentsMargins(margin, margin, margin, margin);
  // The layout makes the view a child of the frame, which then deletes it; hence the release.
  layout->addWidget(configuration.content(entry, environment).release());
  frame.setFixedSize(points.toSize());
  // Showing the frame activates its layout, so the children have their geometry before they are
  // drawn.
  frame.show();

  QPainter painter(&image);
  paintBackdrop(painter, QRectF(QPointF(), points), environment);
  // DrawChildren alone leaves out the frame's own background, keeping the backdrop visible.
  frame.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  painter.end();

  Rendering rendering{image, {}};
  for (const QLabel* label : frame.findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) rendering.texts.append(label->text());
  }
  return rendering;
}
