#include "quitter/usecase/home/home_cloud_layer.h"

#include <QPainter>
#include <QSvgRenderer>

#include "platform/time_provider.h"

const HomeCloudLayer::Cloud HomeCloudLayer::kClouds[6] = {
    {"packages/common/assets/home/clock/cloud_1.svg", 0.1, 0.7},
    {"packages/common/assets/home/clock/cloud_2.svg", 0.22, 0.85},
    {"packages/common/assets/home/clock/cloud_3.svg", 0.3, 0.75},
    {"packages/common/assets/home/clock/cloud_4.svg", 0.6, 0.92},
    {"packages/common/assets/home/clock/cloud_5.svg", 0.75, 0.7},
    {"packages/common/assets/home/clock/cloud_6.svg", 0.85, 0.8},
};

HomeCloudLayer::HomeCloudLayer(std::shared_ptr<TimeProvider> time,
                               std::shared_ptr<Scheduler> scheduler, QObject* parent)
    : QObject(parent), m_time(std::move(time)), m_scheduler(std::move(scheduler)) {
  m_next = m_scheduler->schedule(kTick, [this] { tick(); });
}

HomeCloudLayer::~HomeCloudLayer() { m_scheduler->cancel(m_next); }

double HomeCloudLayer::hourProgress(const QTime& time) {
  return (time.minute() * 60000 + time.second() * 1000 + time.msec()) / 3600000.0;
}

double HomeCloudLayer::cloudX(double startX, double hourProgress) {
  const double x = startX + hourProgress;
  return x > 1.0 ? x - 1.0 : x;
}

double HomeCloudLayer::cloudOpacity(double x) {
  return x >= 0 && x <= 0.05 ? x / 0.1 : 1.0;
}

void HomeCloudLayer::tick() {
  m_hourProgress = hourProgress(m_time->now().toLocalTime().time());
  m_next = m_scheduler->schedule(kTick, [this] { tick(); });
  emit changed();
}

void HomeCloudLayer::paint(QPainter& painter, const QSizeF& layer) {
  for (const Cloud& cloud : kClouds) {
    QSvgRenderer* picture = m_pictures.get(QString::fromLatin1(cloud.picture));
    if (!picture->isValid()) continue;
    const double x = cloudX(cloud.startX, m_hourProgress);
    painter.setOpacity(cloudOpacity(x));
    picture->render(&painter, QRectF(QPointF(x * layer.width(), (1 - cloud.y) * layer.height()),
                                     picture->defaultSize()));
  }
  painter.setOpacity(1.0);
}

#include "moc_home_cloud_layer.cpp"
