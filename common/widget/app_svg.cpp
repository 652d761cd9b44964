/*
 * Reads a picture when the widget is built and draws it on each paint, directly or, with a colour
 * filter, by way of an offscreen layer. A failed read is logged and leaves m_picture unset; sizing
 * and painting both check for that, so the widget remains usable and draws nothing.
 */
#include "common/widget/app_svg.h"

#include <QDebug>
#include <QImage>
#include <cmath>

#include "common/common_log.h"
#include "common/widget/cached_asset_bytes_loader.h"

QString AppSvg::vecAssetPath(const QString& asset) { return asset + QStringLiteral(".vec"); }

AppSvg* AppSvg::asset(const QString& asset, Options options, QWidget* parent) {
  return new AppSvg(vecAssetPath(asset), std::move(options), parent);
}

AppSvg::AppSvg(QString assetPath, Options options, QWidget* parent)
    : QWidget(parent), m_assetPath(std::move(assetPath)), m_options(std::move(options)) {
  try {
    m_picture = PictureInfo::fromVecAsset(m_assetPath);
  } catch (const std::exception& e) {
    qCWarning(lcWidget) << "AppSvg:" << e.what();
  }
  if (!m_options.excludeFromSemantics) setAccessibleName(m_options.semanticsLabel);
  const QSize hint = sizeHint();
  // Only a side the caller asked for is fixed; the other one stays free for the layout.
  if (m_options.width) setFixedWidth(hint.width());
  if (m_options.height) setFixedHeight(hint.height());
}

QSize AppSvg::sizeHint() const {
  const QSizeF own = m_picture ? m_picture->size : QSizeF();
  // -1 marks a side that was not given. For a 400 by 100 picture and a height of 20, the width
  // becomes 20 * 400 / 100 = 80. Without a picture the missing side stays negative and ends up as
  // 0.
  double w = m_options.width.value_or(-1);
  double h = m_options.height.value_or(-1);
  if (w < 0 && h < 0) return own.toSize();
  if (!own.isEmpty()) {
    // One side given: the other follows the picture's proportions.
    if (w < 0) w = h * own.width() / own.height();
    if (h < 0) h = w * own.height() / own.width();
  }
  return QSize(static_cast<int>(std::ceil(std::max(w, 0.0))),
               static_cast<int>(std::ceil(std::max(h, 0.0))));
}

void AppSvg::paintEvent(QPaintEvent*) {
  if (!m_picture) return;
  QPainter painter(this);
  painter.setClipRect(rect());
  painter.setRenderHint(QPainter::Antialiasing);
  if (!m_options.colorFilter) {
    m_picture->paintContained(painter, size());
    return;
  }
  const qreal ratio = devicePixelRatioF();
  // Allocated in device pixels, so the tinted picture is as sharp as a directly painted one.
  QImage layer(size() * ratio, QImage::Format_ARGB32_Premultiplied);
  layer.setDevicePixelRatio(ratio);
  layer.fill(Qt::transparent);
  {
    // The blend runs on a separate layer because source-in on the widget itself would also colour
    // whatever is painted behind the shapes. The block ends this painter before the layer is
    // drawn.
    QPainter layerPainter(&layer);
    layerPainter.setRenderHint(QPainter::Antialiasing);
    m_picture->paintContained(layerPainter, size());
    layerPainter.setCompositionMode(m_options.colorFilter->mode);
    layerPainter.fillRect(QRectF(QPointF(0, 0), QSizeF(size())), m_options.colorFilter->color);
  }
  painter.drawImage(QPointF(0, 0), layer);
}

#include "moc_app_svg.cpp"
