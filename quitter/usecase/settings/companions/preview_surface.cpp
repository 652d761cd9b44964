/*
 * Paints a rounded rectangle filled with a gradient or with a colour asked from a function. Each
 * constructor sets one of the two, and paintEvent picks by whether a gradient is present.
 */
#include "quitter/usecase/settings/companions/preview_surface.h"

#include <QPainter>
#include <QPainterPath>

#include "common/theme/app_theme_data.h"

PreviewSurface::PreviewSurface(FillOf fill, double radius, QWidget* parent)
    : QWidget(parent), m_fill(std::move(fill)), m_radius(radius) {}

PreviewSurface::PreviewSurface(QLinearGradient gradient, double radius, QWidget* parent)
    : QWidget(parent), m_gradient(std::move(gradient)), m_radius(radius) {}

QColor PreviewSurface::widgetColor(const QWidget* widget) {
  return AppThemeData::of(widget).isDark() ? QColor(44, 44, 46) : QColor(240, 240, 245);
}

void PreviewSurface::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()), m_radius, m_radius);
  if (m_gradient) {
    // Changes a copy, so the stored gradient stays as given; object mode stretches coordinates
    // from 0 to 1 over the shape.
    QLinearGradient gradient = *m_gradient;
    gradient.setCoordinateMode(QGradient::ObjectMode);
    painter.fillPath(shape, gradient);
  } else {
    painter.fillPath(shape, m_fill(this));
  }
}

#include "moc_preview_surface.cpp"
