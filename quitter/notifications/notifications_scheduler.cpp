#include "quitter/notifications/notifications_scheduler.h"

#include <QtDebug>
#include <exception>

#include "platform/local_notification_centre.h"
#include "platform/scheduler.h"
#include "quitter/crash_reporting/crashlytics_manager.h"
#include "quitter/notifications/home_screen_context.h"
#include "quitter/notifications/notification_image_generator.h"
#include "quitter/notifications/notification_kinds.h"
#include "quitter/notifications/notifications_log.h"

NotificationsScheduler::NotificationsScheduler(std::shared_ptr<const NotificationKinds> kinds,
                                               std::shared_ptr<LocalNotificationCentre> centre,
                                               std::shared_ptr<NotificationImageGenerator> images,
                                               std::shared_ptr<HomeScreenContext> homeScreen,
                                               std::shared_ptr<Scheduler> scheduler)
    : m_kinds(std::move(kinds)),
      m_centre(std::move(centre)),
      m_images(std::move(images)),
      m_homeScreen(std::move(homeScreen)),
      m_scheduler(std::move(scheduler)) {}

QCoro::Task<> NotificationsScheduler::scheduleNotifications(bool generateImages) {
  // A pass outlasts its caller (the pictures are drawn on a worker): the scheduler stays until
  // its pass ends, even when the registry or a test lets it go meanwhile.
  const std::shared_ptr<NotificationsScheduler> keep = weak_from_this().lock();
  // Two passes side by side would each clear what the other scheduled: one runs at a time, and
  // the one that starts next covers every request made until then.
  const quint64 request = ++m_requested;
  m_imagesRequested = m_imagesRequested || generateImages;
  auto pass = co_await m_passes.scoped();
  if (m_covered >= request) co_return;
  const quint64 covers = m_requested;
  co_await runPass(std::exchange(m_imagesRequested, false));
  // A failed pass covers nobody: those waiting run their own.
  m_covered = covers;
}

QCoro::Task<> NotificationsScheduler::runPass(bool generateImages) {
  if (generateImages) {
    try {
      co_await m_images->generateAll();
    } catch (const std::exception& error) {
      CrashlyticsManager().recordError(QString::fromUtf8(error.what()),
                                       "Failed to pre-generate notification images");
    }
  }
  co_await m_scheduler->sleepFor(kGap);
  // Without the home screen nothing would be scheduled again: keep what is pending.
  if (!m_homeScreen->isMounted()) co_return;
  co_await cancelPendingNotifications();
  co_await m_scheduler->sleepFor(kGap);
  const std::vector<NotificationKind> kinds = m_kinds->scheduled();
  for (const NotificationKind& kind : kinds) {
    if (!m_homeScreen->isMounted()) {
      qCDebug(lcNotifications) << "The home screen is gone: scheduling stops before" << kind.type;
      co_return;
    }
    // A kind whose feature has not built its schedule yet keeps its turn empty.
    if (!kind.schedule) continue;
    co_await kind.schedule(m_homeScreen->get());
    co_await m_scheduler->sleepFor(kGap);
  }
}

QCoro::Task<> NotificationsScheduler::cancelPendingNotifications() {
  bool failed = false;
  try {
    const QList<PendingNotificationRequest> pending = co_await m_centre->pendingNotificationRequests();
    // Every cancellation is started before the first is awaited.
    std::vector<QCoro::Task<>> cancellations;
    for (const PendingNotificationRequest& request : pending) {
      cancellations.push_back(m_centre->cancel(request.id));
    }
    for (QCoro::Task<>& cancellation : cancellations) {
      try {
        co_await std::move(cancellation);
      } catch (const std::exception&) {
        failed = true;
      }
    }
  } catch (const std::exception& error) {
    qCWarning(lcNotifications) << "Listing the pending notifications failed:" << error.what();
    failed = true;
  }
  if (failed) co_await m_centre->cancelAll();
}
