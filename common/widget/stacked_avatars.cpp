#include "common/widget/stacked_avatars.h"

#include <QDebug>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <cmath>

#include "common/assets/common_assets.h"
#include "common/common_log.h"
#include "common/scope/layout_queries.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/app_cached_network_image_provider.h"
#include "common/widget/cache_manager.h"
#include "common/widget/image_covering.h"
#include "common/widget/small_avatar_url_source.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"

namespace {

// One round avatar inside its ring.
class StackedAvatar : public QWidget {
 public:
  StackedAvatar(double radius, QWidget* parent) : QWidget(parent), m_radius(radius) {
    const int side = static_cast<int>(std::ceil(2 * (radius + StackedAvatars::kBorderWidth)));
    setFixedSize(side, side);
  }

  void setImage(const QImage& image) {
    m_image = image;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QPointF centre = QRectF(rect()).center();
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppThemeData::of(this).scaffoldBackgroundColor);
    painter.drawEllipse(centre, m_radius + StackedAvatars::kBorderWidth,
                        m_radius + StackedAvatars::kBorderWidth);
    if (m_image.isNull()) return;  // a transparent circle until the picture is there
    QPainterPath circle;
    circle.addEllipse(centre, m_radius, m_radius);
    painter.setClipPath(circle);
    const QRectF box(centre - QPointF(m_radius, m_radius), QSizeF(2 * m_radius, 2 * m_radius));
    // The picture covers the circle, its overflow cut.
    drawImageCovering(painter, box, m_image);
  }

 private:
  double m_radius;
  QImage m_image;
};

}  // namespace

StackedAvatars::StackedAvatars(QList<std::optional<QString>> avatarFileNames, double radius,
                               QWidget* parent)
    : QWidget(parent), m_radius(radius) {
  auto& registry = ServiceRegistry::instance();
  const auto cacheManager = CacheManager::defaultManager();
  for (int i = 0; i < avatarFileNames.size(); ++i) {
    auto* avatar = new StackedAvatar(radius, this);
    avatar->setObjectName(QStringLiteral("stacked_avatar_%1").arg(i));
    m_avatars.append(avatar);
    const auto& fileName = avatarFileNames[i];
    if (!fileName) {
      initCommonAssets();
      avatar->setImage(QImage(QStringLiteral(":/") + QLatin1String(kPlaceholderAsset)));
      continue;
    }
    if (!registry.isRegistered<SmallAvatarUrlSource>()) {
      qCWarning(lcWidget) << "StackedAvatars: no avatar addresses known";
      continue;
    }
    AppCachedNetworkImageProvider provider(
        registry.get<SmallAvatarUrlSource>()->smallSizeUrl(*fileName), cacheManager, 1.0);
    runDetached(
        [](QPointer<StackedAvatar> target,
           AppCachedNetworkImageProvider provider) -> QCoro::Task<> {
          try {
            const QImage image = co_await provider.load();
            if (target) target->setImage(image);
          } catch (const std::exception& e) {
            qCDebug(lcWidget) << "StackedAvatars:" << e.what();
          }
        }(avatar, std::move(provider)),
        QStringLiteral("StackedAvatars"));
  }
  // Sized to its avatars, like a stack of them.
  setFixedSize(sizeHint());
  placeAvatars();
}

QWidget* StackedAvatars::avatarAt(int index) const { return m_avatars.value(index); }

QSize StackedAvatars::sizeHint() const {
  if (m_avatars.isEmpty()) return QSize(0, 0);
  const QSize one = m_avatars.first()->size();
  const int extra = static_cast<int>(std::ceil(step() * (m_avatars.size() - 1)));
  return QSize(one.width() + extra, one.height());
}

void StackedAvatars::placeAvatars() {
  const bool rtl = isRTL(this);
  for (int i = 0; i < m_avatars.size(); ++i) {
    QWidget* avatar = m_avatars[i];
    const int offset = static_cast<int>(std::lround(i * step()));
    const int x = rtl ? width() - offset - avatar->width() : offset;
    avatar->move(x, 0);
  }
}

void StackedAvatars::resizeEvent(QResizeEvent*) { placeAvatars(); }

void StackedAvatars::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LayoutDirectionChange) placeAvatars();
  QWidget::changeEvent(event);
}

#include "moc_stacked_avatars.cpp"
