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
class NotificationKinds;
class Scheduler;

// Rebuilds the whole schedule of time-based notifications, which only holds while the quit data
// do not change: clears every pending notification and lets each kind scheduled ahead
// (NotificationKinds::scheduled) schedule again, one after the other, with the home screen for
// its texts. Passes run one at a time; a pass asked for while one runs waits, and passes that
// wait together run once (the latest state wins).
class NotificationsScheduler : public std::enable_shared_from_this<NotificationsScheduler> {
 public:
  static constexpr std::chrono::milliseconds kGap{500};

  NotificationsScheduler(std::shared_ptr<const NotificationKinds> kinds,
                         std::shared_ptr<LocalNotificationCentre> centre,
                         std::shared_ptr<NotificationImageGenerator> images,
                         std::shared_ptr<HomeScreenContext> homeScreen,
                         std::shared_ptr<Scheduler> scheduler);

  // Completes when the pass that covers this request has ended. Stops without touching the
  // pending notifications when the home screen is gone before they are cleared, and after the
  // kind in progress when it goes later. A kind's failure ends the pass and reaches the caller.
  QCoro::Task<> scheduleNotifications(bool generateImages = false);
  // Cancels each pending notification; when listing or cancelling fails, cancels all.
  QCoro::Task<> cancelPendingNotifications();

 private:
  QCoro::Task<> runPass(bool generateImages);

  std::shared_ptr<const NotificationKinds> m_kinds;
  std::shared_ptr<LocalNotificationCentre> m_centre;
  std::shared_ptr<NotificationImageGenerator> m_images;
  std::shared_ptr<HomeScreenContext> m_homeScreen;
  std::shared_ptr<Scheduler> m_scheduler;
  AsyncMutex m_passes;
  quint64 m_requested = 0;
  quint64 m_covered = 0;
  bool m_imagesRequested = false;
};
