#include "watch_extension/app/complication_renderer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "widget_extension/extension/widget_images.h"

namespace {

const QColor kComplicationTile(0x1c, 0x1c, 0x1e);
const QColor kComplicationAccent(0xff, 0x9f, 0x0a);

// The largest font up to `pixelSize` in which `text` fits `width`.
QFont complicationFont(const QString& text, double pixelSize, double width, bool bold) {
  QFont font;
  font.setWeight(bold ? QFont::DemiBold : QFont::Normal);
  for (double size = pixelSize; size > 4; size -= 0.5) {
    font.setPixelSize(static_cast<int>(size));
    if (QFontMetricsF(font).horizontalAdvance(text) <= width) break;
  }
  return font;
}

void drawComplicationText(QPainter& painter, const QRectF& place, const QString& text,
                          double pixelSize, const QColor& color, bool bold, Qt::Alignment align) {
  painter.setFont(complicationFont(text, pixelSize, place.width(), bold));
  painter.setPen(color);
  painter.drawText(place, static_cast<int>(align | Qt::AlignVCenter), text);
}

// A stack's two lines: the figure above its unit.
void drawComplicationStack(QPainter& painter, const QRectF& area,
                           const ComplicationTemplate& complicationTemplate, double figureSize) {
  const QRectF top(area.x(), area.y(), area.width(), area.height() * 0.58);
  const QRectF bottom(area.x(), top.bottom(), area.width(), area.height() * 0.36);
  drawComplicationText(painter, top, complicationTemplate.rows.value(0).value(0), figureSize,
                       Qt::white, true, Qt::AlignHCenter);
  drawComplicationText(painter, bottom, complicationTemplate.rows.value(1).value(0),
                       figureSize * 0.55, kComplicationAccent, false, Qt::AlignHCenter);
}

}  // namespace

QSizeF ComplicationRenderer::size(ComplicationFamily family) {
  switch (family) {
    case ComplicationFamily::modularSmall:
      return {54, 54};
    case ComplicationFamily::modularLarge:
      return {168, 74};
    case ComplicationFamily::utilitarianSmall:
      return {22, 22};
    case ComplicationFamily::utilitarianLarge:
      return {170, 22};
    case ComplicationFamily::circularSmall:
      return {36, 36};
    case ComplicationFamily::utilitarianSmallFlat:
      return {80, 22};
    case ComplicationFamily::extraLarge:
      return {184, 184};
    default:
      return {50, 50};
  }
}

QImage ComplicationRenderer::render(ComplicationFamily family,
                                    const ComplicationTemplate& complicationTemplate, bool sample,
                                    double scale, Qt::LayoutDirection direction) {
  const QSizeF points = size(family);
  QImage image((points * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setLayoutDirection(direction);
  const QRectF area(QPointF(0, 0), points);
  using Kind = ComplicationTemplate::Kind;
  switch (complicationTemplate.kind) {
    case Kind::modularSmallStackText: {
      QPainterPath tile;
      tile.addRoundedRect(area, 8, 8);
      painter.fillPath(tile, kComplicationTile);
      drawComplicationStack(painter, area.adjusted(4, 6, -4, -4), complicationTemplate, 20);
      break;
    }
    case Kind::circularSmallStackText:
    case Kind::extraLargeStackText: {
      QPainterPath disc;
      disc.addEllipse(area);
      painter.fillPath(disc, kComplicationTile);
      const double inset = area.width() * 0.16;
      drawComplicationStack(painter, area.adjusted(inset, inset, -inset, -inset),
                            complicationTemplate, area.height() * 0.34);
      break;
    }
    case Kind::modularLargeColumns: {
      QPainterPath tile;
      tile.addRoundedRect(area, 8, 8);
      painter.fillPath(tile, kComplicationTile);
      const QRectF inner = area.adjusted(10, 6, -10, -6);
      const double rowHeight = inner.height() / 3;
      for (int row = 0; row < complicationTemplate.rows.size(); ++row) {
        const QStringList& columns = complicationTemplate.rows.at(row);
        const QRectF line(inner.x(), inner.y() + row * rowHeight, inner.width(), rowHeight);
        const QRectF first(line.x(), line.y(), line.width() * 0.62, line.height());
        const QRectF second(line.x() + line.width() * 0.64, line.y(), line.width() * 0.36,
                            line.height());
        // Figures bold and white, labels in the accent; the sample has the labels first.
        const bool figureFirst = !sample;
        drawComplicationText(painter, direction == Qt::RightToLeft ? second : first,
                             columns.value(0), 17, figureFirst ? Qt::white : kComplicationAccent,
                             figureFirst, Qt::AlignLeft);
        drawComplicationText(painter, direction == Qt::RightToLeft ? first : second,
                             columns.value(1), 17, figureFirst ? kComplicationAccent : Qt::white,
                             !figureFirst, Qt::AlignLeft);
      }
      break;
    }
    case Kind::utilitarianLargeFlat:
    case Kind::utilitarianSmallFlat:
      drawComplicationText(painter, area, complicationTemplate.rows.value(0).value(0), 16,
                           Qt::white, true, Qt::AlignHCenter);
      break;
    case Kind::utilitarianSmallSquare: {
      // The app's "Complication/Utilitarian" asset is the round logo.
      const QImage logo = WidgetImages::named("circularLogo", points.width(), scale);
      painter.drawImage(area, logo);
      break;
    }
  }
  return image;
}
