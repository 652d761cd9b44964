/*
 * Paints a member's avatar in layers over the whole screen. The two network images are hidden
 * child widgets that serve as loaders only: paintEvent() reads their images, and a change of state
 * in either asks for a repaint. A left click that reaches the screen pops it from the navigator.
 */
#include "quitter/usecase/profile/ui/avatar/public_user_profile_picture_screen.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "common/assets/common_assets.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/image_covering.h"
#include "common/widget/scaffold/app_bar_button.h"
#include "common/widget/scaffold/positioned_appbar_button.h"
#include "common/widget/app_cached_network_image.h"
#include "quitter/usecase/profile/api/avatar_url_generator.h"
#include "quitter/widgets/avatar_circle.h"

namespace {

constexpr double kPictureFrameRadius = 16;
constexpr QRgb kPictureVeil = 0xDD000000;

// Hidden because the screen paints the image itself, clipped to its rounded frame. The parent is
// also the context of the connection, which therefore ends with it. A missing URL is passed on as
// an empty one.
AppCachedNetworkImage* hiddenPicture(const std::optional<QUrl>& url, QWidget* parent) {
  auto* picture = new AppCachedNetworkImage(url.value_or(QUrl()), {}, parent);
  picture->hide();
  QObject::connect(picture, &AppCachedNetworkImage::stateChanged, parent,
                   [parent] { parent->update(); });
  return picture;
}


}  // namespace

PublicUserProfilePictureScreen::PublicUserProfilePictureScreen(QString avatar, QWidget* parent)
    : QWidget(parent) {
  setObjectName("public_user_profile_picture_screen");
  initCommonAssets();
  m_default = QImage(QString::fromLatin1(AvatarCircle::kDefaultAvatarAsset));
  m_close = new PositionedAppBarButton(QColor(Qt::white), AppBarButton::close, this);
  const AvatarUrlGenerator urls;
  m_small = hiddenPicture(urls.smallSizeUrl(avatar), this);
  m_full = hiddenPicture(urls.fullSizeUrl(avatar), this);
}

QRectF PublicUserProfilePictureScreen::frame() const {
  const QRectF inside = QRectF(rect()).adjusted(16, 16, -16, -16);
  // In a 400 x 800 widget the inside is 368 x 768, so the side is 368 and the frame starts at (16,
  // 216).
  const double side = std::min(inside.width(), inside.height());
  return QRectF(inside.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
}

void PublicUserProfilePictureScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter.fillRect(rect(), QColor::fromRgba(kPictureVeil));
  const QRectF box = frame();
  QPainterPath rounded;
  rounded.addRoundedRect(box, kPictureFrameRadius, kPictureFrameRadius);
  painter.setClipPath(rounded);
  // The order matters: each later layer covers the earlier ones, so the full picture has to come
  // last.
  drawImageCovering(painter, box, m_default);
  drawImageCovering(painter, box, m_small->image());
  drawImageCovering(painter, box, m_full->image());
}

void PublicUserProfilePictureScreen::resizeEvent(QResizeEvent*) {
  // No layout manages the button, so it is placed again on each resize.
  m_close->setGeometry(m_close->geometryIn(rect()));
  m_close->raise();
}

void PublicUserProfilePictureScreen::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) AppNavigator(this).pop();
}

#include "moc_public_user_profile_picture_screen.cpp"
