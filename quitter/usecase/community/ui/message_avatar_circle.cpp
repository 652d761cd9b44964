/*
 * Paints a member's picture cropped to a circle and tells a tap from a long press. refresh looks
 * the nick up in the profiles cache, puts the placeholder in m_image at once and starts a detached
 * load that replaces it later. It runs at construction and again at each change of the cache, so
 * several loads can be under way; loadAvatarInto drops a result whose avatar is no longer the
 * current one.
 */
#include "quitter/usecase/community/ui/message_avatar_circle.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include "common/assets/common_assets.h"
#include "common/widget/app_cached_network_image_provider.h"
#include "common/widget/small_avatar_url_source.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/community/api/public_users_profile_cache.h"

namespace {

constexpr qint64 kAvatarLongPressMs = 500;

QCoro::Task<> loadAvatarInto(QPointer<MessageAvatarCircle> circle, QString avatar,
                             AppCachedNetworkImageProvider provider,
                             std::function<void(const QImage&)> show) {
  try {
    const QImage image = co_await provider.load();
    // The circle may have been destroyed or have moved to another avatar during the load. The
    // callback uses its own pointer unchecked, so it must run only behind this test.
    if (circle && circle->avatar() == avatar) show(image);
  } catch (const std::exception&) {
    // The placeholder stays.
  }
}

}  // namespace

MessageAvatarCircle::MessageAvatarCircle(QString nick, int size, QWidget* parent)
    : QWidget(parent), m_nick(std::move(nick)), m_size(size) {
  setObjectName("message_avatar_circle");
  setFixedSize(size, size);
  setCursor(Qt::PointingHandCursor);
  // Without a registered cache the circle still works, with the placeholder alone.
  if (ServiceRegistry::instance().isRegistered<PublicUsersProfileCache>()) {
    connect(getIt<PublicUsersProfileCache>().get(), &PublicUsersProfileCache::changed, this,
            &MessageAvatarCircle::refresh);
  }
  refresh();
}

void MessageAvatarCircle::refresh() {
  ServiceRegistry& registry = ServiceRegistry::instance();
  std::optional<QString> avatar;
  if (registry.isRegistered<PublicUsersProfileCache>()) {
    if (const auto profile = getIt<PublicUsersProfileCache>()->load(m_nick)) avatar = profile->avatar;
  }
  // An empty file name counts as no avatar, so no address is built from it.
  if (avatar && avatar->isEmpty()) avatar.reset();
  // An unchanged avatar is not loaded again when some other profile changes. The image test lets
  // the first call through, where both avatars may be none but nothing can be painted yet.
  if (avatar == m_avatar && !m_image.isNull()) return;
  m_avatar = avatar;
  initCommonAssets();
  m_image = QImage(QStringLiteral(":/packages/common/assets/chat/avatar.png"));
  update();
  if (!m_avatar || !registry.isRegistered<SmallAvatarUrlSource>()) return;
  AppCachedNetworkImageProvider provider(getIt<SmallAvatarUrlSource>()->smallSizeUrl(*m_avatar));
  QPointer<MessageAvatarCircle> self(this);
  runDetached(loadAvatarInto(self, *m_avatar, std::move(provider),
                             [self](const QImage& image) {
                               self->m_image = image;
                               self->update();
                             }),
              QStringLiteral("A chat avatar"));
}

void MessageAvatarCircle::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  QPainterPath circle;
  circle.addEllipse(QRectF(rect()));
  painter.setClipPath(circle);
  if (m_image.isNull()) return;
  const QSizeF own = m_image.deviceIndependentSize();
  // The larger ratio makes the picture cover the circle, and the clip cuts the rest. An 80 by 40
  // image in a circle of 40 has ratios 0.5 and 1, so it is drawn 80 wide from x = -20 and loses 20
  // on either side.
  const double scale = std::max(width() / own.width(), height() / own.height());
  const QSizeF drawn = own * scale;
  painter.drawImage(QRectF(QRectF(rect()).center() - QPointF(drawn.width() / 2, drawn.height() / 2),
                           drawn),
                    m_image);
}

void MessageAvatarCircle::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) m_pressedAt = QDateTime::currentMSecsSinceEpoch();
}

void MessageAvatarCircle::mouseReleaseEvent(QMouseEvent* event) {
  // -1 means that no press is pending, so a release without its own left press is ignored.
  if (event->button() != Qt::LeftButton || m_pressedAt < 0) return;
  const qint64 held = QDateTime::currentMSecsSinceEpoch() - m_pressedAt;
  m_pressedAt = -1;
  // Dragging off the widget before the release cancels the press.
  if (!rect().contains(event->position().toPoint())) return;
  // The time is judged at the release, so longPressed comes when the button goes up, not at 500
  // ms: 499 is still a tap.
  if (held >= kAvatarLongPressMs) {
    emit longPressed();
  } else {
    emit tapped();
  }
}

#include "moc_message_avatar_circle.cpp"
