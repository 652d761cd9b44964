/*
 * Paints an image cropped to a circle and fetches it in the background when an address was given.
 * The constructor starts the one fetch; its coroutine stores the result in `m_picture` and asks
 * for a repaint, and painting uses whatever is there at that moment. A failed fetch is just logged
 * at debug level, so the placeholder or the disc stays.
 */
#include "quitter/usecase/moderation/circle_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <cmath>

#include "common/theme/app_feature_colors.h"
#include "common/widget/app_cached_network_image_provider.h"
#include "common/widget/image_covering.h"
#include "platform/detached_task.h"
#include "quitter/usecase/moderation/moderation_log.h"

CirclePicture::CirclePicture(double diameter, std::optional<QUrl> url, QImage placeholder,
                             QWidget* parent)
    : QWidget(parent), m_diameter(diameter), m_url(std::move(url)),
      m_placeholder(std::move(placeholder)) {
  // Rounded up so that a fractional diameter is not cut off: 35.5 gives a square of 36, in which
  // painting centres the circle with a margin of 0.25 on each side.
  const int side = static_cast<int>(std::ceil(diameter));
  setFixedSize(side, side);
  if (m_url) load();
}

QSize CirclePicture::sizeHint() const {
  const int side = static_cast<int>(std::ceil(m_diameter));
  return {side, side};
}

void CirclePicture::load() {
  AppCachedNetworkImageProvider provider(*m_url, {}, devicePixelRatioF());
  // The widget and the provider go in as parameters, which the coroutine's frame keeps; captures
  // would end with this temporary lambda.
  runDetached(
      [](QPointer<CirclePicture> self, AppCachedNetworkImageProvider provider) -> QCoro::Task<> {
        try {
          const QImage image = co_await provider.load();
          // The widget may have been destroyed during the download.
          if (!self) co_return;
          self->m_picture = image;
          self->update();
        } catch (const std::exception& e) {
          qCDebug(lcModeration) << "A round picture could not be had:" << e.what();
        }
      }(this, std::move(provider)),
      QStringLiteral("Loading a round picture"));
}

void CirclePicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  const QRectF box((width() - m_diameter) / 2, (height() - m_diameter) / 2, m_diameter,
                   m_diameter);
  QPainterPath circle;
  circle.addEllipse(box);
  painter.setClipPath(circle);
  if (m_picture.isNull() && m_placeholder.isNull()) {
    painter.fillPath(circle, strokeAdaptive(this));
    return;
  }
  if (!m_placeholder.isNull()) drawImageCovering(painter, box, m_placeholder);
  if (!m_picture.isNull()) drawImageCovering(painter, box, m_picture);
}

#include "moc_circle_picture.cpp"
