#pragma once

#include <QObject>
#include <QSizeF>
#include <QTime>
#include <memory>

#include "platform/scheduler.h"
#include "quitter/usecase/home/svg_picture_cache.h"

class QPainter;
class TimeProvider;

// The six clouds of the home sky. Every 100 ms the hour progress is taken from the clock and
// the clouds move on, so that each crosses the sky once per clock hour.
class HomeCloudLayer : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds kTick{100};

  struct Cloud {
    const char* picture;
    double startX;
    double y;
  };
  static const Cloud kClouds[6];

  HomeCloudLayer(std::shared_ptr<TimeProvider> time, std::shared_ptr<Scheduler> scheduler,
                 QObject* parent = nullptr);
  ~HomeCloudLayer() override;

  // The share of the clock hour passed at `time`, 0.0 to below 1.0.
  static double hourProgress(const QTime& time);
  // A cloud's left edge as a share of the layer's width.
  static double cloudX(double startX, double hourProgress);
  // A cloud fades in at the left edge.
  static double cloudOpacity(double x);

  double currentHourProgress() const { return m_hourProgress; }
  void paint(QPainter& painter, const QSizeF& layer);

 signals:
  void changed();

 private:
  void tick();

  std::shared_ptr<TimeProvider> m_time;
  std::shared_ptr<Scheduler> m_scheduler;
  Scheduler::Id m_next = 0;
  double m_hourProgress = 0.0;
  SvgPictureCache m_pictures;
};
