#include "quitter/widgets/avatar_circle.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "common/assets/common_assets.h"
#include "common/widget/app_cached_network_image.h"
#include "common/widget/image_covering.h"

AvatarCircle::AvatarCircle(double radius, std::optional<QColor> background, QWidget* parent)
    : QWidget(parent), m_radius(radius), m_background(std::move(background)) {
  initCommonAssets();
  m_default = QImage(QString::fromLatin1(kDefaultAvatarAsset));
  const int side = static_cast<int>(std::ceil(2 * radius));
  setFixedSize(side, side);
}

QSize AvatarCircle::sizeHint() const {
  const int side = static_cast<int>(std::ceil(2 * m_radius));
  return {side, side};
}

void AvatarCircle::forgetNetworkPicture() {
  if (m_network) m_network->deleteLater();
  m_network = nullptr;
}

void AvatarCircle::setNetworkPicture(const std::optional<QUrl>& url,
                                     std::shared_ptr<CacheManager> cacheManager) {
  if (url && m_network && m_network->imageUrl() == *url) return;
  forgetNetworkPicture();
  m_local = QImage();
  if (url) {
    AppCachedNetworkImage::Options options;
    options.cacheManager = std::move(cacheManager);
    m_network = new AppCachedNetworkImage(*url, options, this);
    // Loaded by the cache, drawn here in the circle.
    m_network->hide();
    connect(m_network, &AppCachedNetworkImage::stateChanged, this,
            [this](AppCachedNetworkImage::State state) {
              update();
              if (state == AppCachedNetworkImage::State::failed) emit networkPictureFailedToLoad();
            });
  }
  update();
}

void AvatarCircle::setLocalPicture(const QString& path) {
  forgetNetworkPicture();
  m_local = QImage(path);
  update();
}

void AvatarCircle::setDefaultPicture() {
  forgetNetworkPicture();
  m_local = QImage();
  update();
}

void AvatarCircle::setShowsDefault(bool shows) {
  m_showsDefault = shows;
  update();
}

bool AvatarCircle::networkPictureFailed() const {
  return m_network && m_network->state() == AppCachedNetworkImage::State::failed;
}

QImage AvatarCircle::shownPicture() const {
  if (!m_local.isNull()) return m_local;
  return m_network ? m_network->image() : QImage();
}

std::optional<QUrl> AvatarCircle::networkPicture() const {
  if (!m_network) return std::nullopt;
  return m_network->imageUrl();
}

void AvatarCircle::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  const QRectF box(QPointF(0, 0), QSizeF(2 * m_radius, 2 * m_radius));
  QPainterPath circle;
  circle.addEllipse(box);
  painter.setClipPath(circle);
  if (m_background) painter.fillPath(circle, *m_background);
  if (m_showsDefault) drawImageCovering(painter, box, m_default);
  const QImage picture = shownPicture();
  if (!picture.isNull()) drawImageCovering(painter, box, picture);
}

#include "moc_avatar_circle.cpp"
