#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/async_mutex.h"

class HomeScreenContext;
class LocalNotificationCentre;
class NotificationImageGenerator;
class QWidget;
class Scheduler;

// One kind of time-based notification, given by the feature that owns it: where it comes in a
// pass and how it schedules its notifications, with the home screen for its texts.
struct NotificationScheduleKind {
  QString name;
  int position = 0;
  std::function<QCoro::Task<>(QWidget* homeScreen)> scheduleNotifications;
};

// Rebuilds the whole schedule of time-based notifications, which only holds while the quit data
// do not change: clears every pending notification and lets each kind schedule again, one after
// the other. Passes run one at a time; a pass asked for while one runs waits, and passes that
// wait together run once (the latest state wins).
class NotificationsScheduler {
 public:
  static constexpr std::chrono::milliseconds kGap{500};
  // The kinds' places in a pass.
  static constexpr int kLiveSessionsPosition = 1;
  static constexpr int kItsQuitTimePosition = 2;
  static constexpr int kSpecialDaysPosition = 3;
  static constexpr int kHealthPosition = 4;
  static constexpr int kAchievementsPosition = 5;

  NotificationsScheduler(std::shared_ptr<LocalNotificationCentre> centre,
                         std::shared_ptr<NotificationImageGenerator> images,
                         std::shared_ptr<HomeScreenContext> homeScreen,
                         std::shared_ptr<Scheduler> scheduler);

  void registerKind(NotificationScheduleKind kind);

  // Completes when the pass that covers this request has ended. Stops without touching the
  // pending notifications when the home screen is gone before they are cleared, and after the
  // kind in progress when it goes later. A kind's failure ends the pass and reaches the caller.
  QCoro::Task<> scheduleNotifications(bool generateImages = false);
  // Cancels each pending notification; when listing or cancelling fails, cancels all.
  QCoro::Task<> cancelPendingNotifications();

 private:
  QCoro::Task<> runPass(bool generateImages);

  std::shared_ptr<LocalNotificationCentre> m_centre;
  std::shared_ptr<NotificationImageGenerator> m_images;
  std::shared_ptr<HomeScreenContext> m_homeScreen;
  std::shared_ptr<Scheduler> m_scheduler;
  std::vector<NotificationScheduleKind> m_kinds;
  AsyncMutex m_passes;
  quint64 m_requested = 0;
  quint64 m_covered = 0;
  bool m_imagesRequested = false;
};
