#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <optional>

#include "platform/scheduler.h"
#include "quitter/usecase/ads/api/banner_screen.h"

// The 320 x 50 banner at the bottom of a screen. It asks for an ad 200 ms after it is made, when
// the ad service has started by then (else not in its life), and takes room only once an ad
// arrived: 50 plus the bottom safe area. A failed request leaves it empty.
class BannerAdView : public QWidget {
  Q_OBJECT
 public:
  explicit BannerAdView(BannerScreen screen, QWidget* parent = nullptr);
  ~BannerAdView() override;

  bool isLoaded() const { return m_loaded; }
  bool hasFailed() const { return m_failed; }

  QSize sizeHint() const override;

  static constexpr std::chrono::milliseconds kDelay{200};

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QCoro::Task<> load();
  int loadedHeight() const;

  QString m_unitId;
  std::shared_ptr<Scheduler> m_scheduler;
  std::optional<Scheduler::Id> m_pending;
  bool m_loaded = false;
  bool m_failed = false;
};
