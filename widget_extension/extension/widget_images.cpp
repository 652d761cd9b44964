/*
 * Draws the SVG resources into square images, chooses the icon for a stat and greys pictures for
 * accented screens. Images are made at pixel size and carry the display scale as their device
 * pixel ratio, so they keep their size in points when painted.
 */
#include "widget_extension/extension/widget_images.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

#include "widget_extension/core/coin_image.h"
#include "widget_extension/core/quitter_view_model_builder.h"
#include "widget_extension/extension/widget_style.h"

// Outside any namespace, as the resource initialiser requires.
static void initWidgetExtensionImages() { Q_INIT_RESOURCE(widget_extension_images); }

QImage WidgetImages::named(const QString& name, double size, double scale) {
  // Runs once, on the first call, so that the resources are registered before an SVG path is
  // opened.
  static const bool resources = (initWidgetExtensionImages(), true);
  (void)resources;
  // 22 points at scale 3 give 66 pixels. Clamping before the conversion keeps a huge product
  // within int, and a size of zero still gives an image of one pixel.
  const int pixels =
      std::max(1, static_cast<int>(std::lround(std::clamp(size * scale, 1.0, 4096.0))));
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels; when the SVG cannot be loaded, this clear picture is what
  // the caller gets.
  image.fill(Qt::transparent);
  QSvgRenderer renderer(QStringLiteral(":/widget_extension/images/%1.svg").arg(name));
  if (renderer.isValid()) {
    QPainter painter(&image);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter);
  }
  image.setDevicePixelRatio(scale);
  return image;
}

QImage WidgetImages::iconImage(const std::optional<QuitFigures::QuitterViewModel>& model,
                               VelmoraStat stat, double size, double scale, const QLocale& locale) {
  if (stat != VelmoraStat::moneySaved) return named(VelmoraStats::imageName(stat), size, scale);
  const QString symbol = model
                             ? model->currencySymbol
                             : QuitFigures::QuitterViewModelBuilder(locale).localeCurrencySymbol();
  const auto coin = QuitFigures::CoinImage::coinImage(symbol, size, scale);
  return coin ? *coin : named(QStringLiteral("money"), size, scale);
}

QImage WidgetImages::retroWidgetAccented(const QImage& image, const WidgetEnvironment& environment,
                                         ExtensionBuild build) {
  if (!environment.accented || !WidgetStyle::desaturatedAccentedImages(environment, build)) {
    return image;
  }
  // In this format the colours are not multiplied by alpha, so they can be read and written
  // directly as QRgb. The conversion result is a separate value, and the caller's image stays
  // unchanged.
  QImage desaturated = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < desaturated.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(desaturated.scanLine(y));
    for (int x = 0; x < desaturated.width(); ++x) {
      // A weighted brightness, not a plain average: pure red gives 255 * 11 / 32, or 87.
      const int grey = qGray(line[x]);
      line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
    }
  }
  desaturated.setDevicePixelRatio(image.devicePixelRatio());
  return desaturated;
}
