#include "quitter/usecase/home/home_clock_background.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <numbers>

#include "common/theme/app_theme_data.h"
#include "platform/scheduler.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/usecase/home/home_cloud_layer.h"
#include "quitter/usecase/home/home_page_colors.h"

namespace {

QString homeClockAsset(const char* name) {
  return QStringLiteral("packages/common/assets/home/clock/") + QString::fromLatin1(name);
}

}  // namespace

HomeClockBackground::HomeClockBackground(QWidget* parent) : QWidget(parent) {
  setObjectName("home_clock_background");
  setFixedHeight(kHeight);
  m_clouds = new HomeCloudLayer(getIt<TimeProvider>(), Scheduler::current(), this);
  // Only the sky above the strip moves.
  connect(m_clouds, &HomeCloudLayer::changed, this,
          [this] { update(0, 0, width(), kHeight - kBottomStripHeight); });
}

HomeClockBackground::~HomeClockBackground() = default;

QString HomeClockBackground::skyPicture(double width, bool dark) {
  const char* size = width < 788 ? "phone" : width < 1615 ? "tablet" : "infinite";
  return homeClockAsset("clock_background_") + QString::fromLatin1(size) +
         (dark ? QStringLiteral("_dark.svg") : QStringLiteral("_light.svg"));
}

double HomeClockBackground::handAngle(std::chrono::seconds sinceQuit) {
  if (sinceQuit.count() <= 0) return 0.0;
  constexpr qint64 kDay = 86400;
  return static_cast<double>(sinceQuit.count() % kDay) / kDay * 2 * std::numbers::pi;
}

void HomeClockBackground::setTimeSinceQuit(std::chrono::seconds sinceQuit) {
  const double angle = handAngle(sinceQuit);
  if (angle == m_handAngle) return;
  m_handAngle = angle;
  update(dialRect());
}

QRect HomeClockBackground::dialRect() const {
  return QRect((width() - kDialSize) / 2, height() - kDialBottomOffset - kDialSize, kDialSize,
               kDialSize);
}

const QPixmap& HomeClockBackground::still(bool dark) {
  const qreal ratio = devicePixelRatioF();
  const QString key = QStringLiteral("%1/%2/%3").arg(width()).arg(dark).arg(ratio);
  if (key == m_stillKey) return m_still;
  m_stillKey = key;
  m_still = QPixmap(QSize(width(), kHeight) * ratio);
  m_still.setDevicePixelRatio(ratio);
  m_still.fill(Qt::transparent);
  QPainter painter(&m_still);
  painter.setRenderHint(QPainter::Antialiasing);
  // The sky keeps its own size, centred at the top; wider views take wider pictures.
  if (QSvgRenderer* sky = m_pictures.get(skyPicture(width(), dark)); sky->isValid()) {
    const QSizeF size = sky->defaultSize();
    sky->render(&painter, QRectF((width() - size.width()) / 2, 0, size.width(), kHeight));
  }
  // The sun at alignment (0.25, -0.95).
  if (QSvgRenderer* sun = m_pictures.get(homeClockAsset("sun.svg")); sun->isValid()) {
    const QSizeF size = sun->defaultSize();
    sun->render(&painter, QRectF(QPointF((width() - size.width()) * 1.25 / 2,
                                         (kHeight - size.height()) * 0.05 / 2),
                                 size));
  }
  return m_still;
}

void HomeClockBackground::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const bool dark = AppThemeData::of(this).isDark();
  painter.drawPixmap(0, 0, still(dark));
  const QRect strip(0, height() - kBottomStripHeight, width(), kBottomStripHeight);
  if (event->rect().intersects(QRect(0, 0, width(), strip.top()))) {
    m_clouds->paint(painter, QSizeF(width(), height()));
  }
  painter.fillRect(strip, HomePageColors::page(dark));
  const QRectF dial = dialRect();
  QSvgRenderer* face = m_pictures.get(homeClockAsset(dark ? "clock_background_dark.svg"
                                                          : "clock_background_light.svg"));
  if (face->isValid()) face->render(&painter, dial);
  if (QSvgRenderer* hand = m_pictures.get(homeClockAsset("hourhand.svg")); hand->isValid()) {
    painter.translate(dial.center());
    painter.rotate(m_handAngle * 180.0 / std::numbers::pi);
    painter.translate(-dial.center());
    hand->render(&painter, dial);
  }
}

#include "moc_home_clock_background.cpp"
