/*
 * Shows an expert's picture cropped to a circle. A hidden child image does the loading, and its
 * state changes trigger a repaint here.
 */
#include "quitter/usecase/live_sessions/ui/expert/expert_avatar.h"

#include <QPainter>
#include <QPainterPath>

#include "common/widget/app_cached_network_image.h"

namespace {
const QColor kExpertAvatarPlaceholder(0xBD, 0xBD, 0xBD);
}  // namespace

ExpertAvatar::ExpertAvatar(const QUrl& picture, int size, QWidget* parent)
    : QWidget(parent), m_image(new AppCachedNetworkImage(picture, {}, this)) {
  setFixedSize(size, size);
  // Loaded by the cache, drawn here in its circle.
  m_image->hide();
  connect(m_image, &AppCachedNetworkImage::stateChanged, this, [this] { update(); });
}

void ExpertAvatar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  QPainterPath circle;
  circle.addEllipse(QRectF(rect()));
  painter.setClipPath(circle);
  const QImage& image = m_image->image();
  // Until a picture is available, also if loading fails, the circle is plain grey.
  if (image.isNull()) {
    painter.fillRect(rect(), kExpertAvatarPlaceholder);
    return;
  }
  // Cover: the shorter side fills the circle.
  const QSize scaled = image.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
  // Centres the scaled picture: 200 by 100 in a 40 by 40 avatar becomes 80 by 40 at x = -20, and
  // the circular clip cuts off both sides.
  const QRect target(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
  painter.drawImage(target, image);
}

#include "moc_expert_avatar.cpp"
