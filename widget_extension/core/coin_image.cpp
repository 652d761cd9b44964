/*
 * Paints a coin: a yellow disc on a transparent square with the currency symbol in white at its
 * centre. coinImage measures the symbol's outline from coinTextLine, works out how far it must
 * shrink, then builds the outline again at that size and fills it. Symbols without ink and sizes
 * out of range give no image.
 */
#include "widget_extension/core/coin_image.h"

#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "widget_extension/core/quit_figures_resources.h"

namespace QuitFigures {
namespace {

const QColor kCoinDiscColor = QColor::fromRgbF(1.0f, 210.0f / 255.0f, 0.0f);
// Glyph outlines are measured at this size and scaled: outlines grow linearly with the size.
constexpr double kCoinReferencePixelSize = 1000.0;

// Poppins SemiBold from the resources, registered for this process only; the system font in
// semibold when it cannot be read.
QFont coinReferenceFont() {
  // Runs once per process; a failed load is remembered too, as an empty family.
  static const QString family = [] {
    initQuitFiguresResources();
    const int id = QFontDatabase::addApplicationFont(
        QStringLiteral(":/widget_extension/Poppins-SemiBold.ttf"));
    const QStringList families =
        id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
  }();
  QFont font = family.isEmpty() ? QFont() : QFont(family);
  font.setWeight(QFont::DemiBold);
  font.setPixelSize(static_cast<int>(kCoinReferencePixelSize));
  return font;
}

}  // namespace

QPainterPath CoinImage::coinTextLine(const QString& symbol, double pixelSize) {
  QPainterPath reference;
  reference.addText(0, 0, coinReferenceFont(), symbol);
  // A pixel size of 60 gives the factor 0.06.
  const double factor = pixelSize / kCoinReferencePixelSize;
  return QTransform::fromScale(factor, factor).map(reference);
}

double CoinImage::symbolOffset(const QString& symbol) {
  // A share of the coin's width: on a 100 pixel coin the euro sign moves 1.5 pixels left.
  static const QHash<QString, double> offsets{{QStringLiteral("€"), -0.015}};
  return offsets.value(symbol, 0.0);
}

std::optional<QImage> CoinImage::coinImage(const QString& symbol, double size, double scale) {
  const double pixels = std::round(size * scale);  // halves away from zero
  // Written as a negation so that NaN is refused as well.
  if (!(pixels >= 1.0) || pixels > kMaxPixelSize) return std::nullopt;
  const int p = static_cast<int>(pixels);

  const double fontSize = 0.6 * p;
  const QRectF measured = coinTextLine(symbol, fontSize).boundingRect();
  const double w = measured.width();
  const double h = measured.height();
  // Also keeps the divisions below from dividing by zero.
  if (!(w > 0) || !(h > 0)) return std::nullopt;
  // The tightest limit wins, and 1.0 prevents enlarging. With p = 100 and ink of 80 by 45 the
  // limits are 0.76, 1.0, 0.775 and 1.29, so the font shrinks from 60 to about 46.
  const double fit = std::min({0.7 * p / std::hypot(w, h), 1.0, 0.62 * p / w, 0.58 * p / h});
  const QPainterPath text = coinTextLine(symbol, fontSize * fit);
  const QPointF inkCentre = text.boundingRect().center();

  QImage image(p, p, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return std::nullopt;
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kCoinDiscColor);
  painter.drawEllipse(QRectF(0, 0, p, p));
  painter.translate(0.5 * p + symbolOffset(symbol) * p - inkCentre.x(), 0.5 * p - inkCentre.y());
  painter.setBrush(Qt::white);
  painter.drawPath(text);
  painter.end();
  // Set after painting, because a painter would otherwise scale the coordinates above by it.
  image.setDevicePixelRatio(scale);
  return image;
}

}  // namespace QuitFigures
