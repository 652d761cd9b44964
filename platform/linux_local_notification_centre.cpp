#include "platform/linux_local_notification_centre.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimeZone>
#include <QWidget>
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/app_paths.h"
#include "platform/desktop_notifications.h"
#include "platform/detached_task.h"
#include "platform/in_app_notification_banner.h"
#include "platform/pending_notification_store.h"
#include "platform/platform_log.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"

namespace {
// The due timer also wakes up at least this often, so a jump of the wall clock (a suspended
// machine, a changed clock) is caught up within it.
constexpr std::chrono::milliseconds kDueRecheck = std::chrono::hours(1);

std::shared_ptr<TimeProvider> registryClock() {
  auto& registry = ServiceRegistry::instance();
  if (registry.isRegistered<TimeProvider>()) return registry.get<TimeProvider>();
  return std::make_shared<TimeProvider>();
}
}  // namespace

LinuxLocalNotificationCentre::LinuxLocalNotificationCentre(Setup setup)
    : m_databasePath(setup.databasePath.isEmpty() ? AppPaths::home() + "/local_notifications.sqlite"
                                                  : std::move(setup.databasePath)),
      m_clock(setup.clock ? std::move(setup.clock) : registryClock()),
      m_scheduler(setup.scheduler ? std::move(setup.scheduler) : Scheduler::current()),
      m_launchDetails(std::move(setup.launchDetails)),
      m_desktop(new DesktopNotifications(std::move(setup.bus), this)) {
  connect(m_desktop, &DesktopNotifications::activated, this,
          &LinuxLocalNotificationCentre::onDesktopActivated);
  connect(m_desktop, &DesktopNotifications::closed, this,
          &LinuxLocalNotificationCentre::onDesktopClosed);
}

LinuxLocalNotificationCentre::~LinuxLocalNotificationCentre() {
  if (m_dueTimer) m_scheduler->cancel(*m_dueTimer);
  if (m_bannerTimer) m_scheduler->cancel(*m_bannerTimer);
  delete m_banner;
}

NotificationAppLaunchDetails LinuxLocalNotificationCentre::launchDetailsFromArguments(
    const QStringList& arguments) {
  QCommandLineParser parser;
  const QCommandLineOption payload(kPayloadOption, QString(), "PAYLOAD");
  parser.addOption(payload);
  // The app's other options are not ours to judge: only this one is read.
  parser.parse(arguments);
  if (!parser.isSet(payload)) return {};
  return {true, parser.value(payload)};
}

QCoro::Task<bool> LinuxLocalNotificationCentre::initialize(TapCallback onTap) {
  m_onTap = std::move(onTap);
  if (!m_initialized) {
    m_initialized = true;
    // What fell due meanwhile is looked at once start-up is through.
    wakeIn(std::chrono::milliseconds(0));
  }
  co_return true;
}

QCoro::Task<NotificationAppLaunchDetails>
LinuxLocalNotificationCentre::getNotificationAppLaunchDetails() {
  // A copy: g++ 12 moves a data member named by co_return.
  co_return NotificationAppLaunchDetails(m_launchDetails);
}

QCoro::Task<> LinuxLocalNotificationCentre::show(int id, QString title, QString body,
                                                 NotificationDetails details,
                                                 std::optional<QString> payload) {
  co_await deliver(id, std::move(title), std::move(body), std::move(details), std::move(payload));
}

QCoro::Task<> LinuxLocalNotificationCentre::zonedSchedule(int id, QString title, QString body,
                                                          QDateTime scheduledDate,
                                                          NotificationDetails details,
                                                          std::optional<QString> payload) {
  if (!scheduledDate.isValid() || !scheduledDate.timeZone().isValid()) {
    throw std::invalid_argument("The notification's date or time zone is unknown");
  }
  if (scheduledDate <= m_clock->now()) {
    throw std::invalid_argument("The notification's date must be in the future");
  }
  // Past year 9999 it would never come due: one such date must not stop a whole schedule.
  if (!PendingNotificationStore::canKeep(scheduledDate)) {
    qCDebug(lcPlatform) << "Not scheduled, too far ahead:" << id << scheduledDate;
    co_return;
  }
  store().put({id, std::move(title), std::move(body), std::move(payload),
                std::move(scheduledDate), std::move(details)});
  arm();
  co_return;
}

QCoro::Task<QList<PendingNotificationRequest>>
LinuxLocalNotificationCentre::pendingNotificationRequests() {
  co_return store().all();
}

QCoro::Task<> LinuxLocalNotificationCentre::cancel(int id) {
  m_lastCancel.insert(id, ++m_cancels);
  store().remove(id);
  take(id);
  arm();
  co_return;
}

QCoro::Task<> LinuxLocalNotificationCentre::cancelAll() {
  m_lastCancelAll = ++m_cancels;
  m_lastCancel.clear();
  store().removeAll();
  for (int id : m_shown.keys()) take(id);
  arm();
  co_return;
}

QCoro::Task<> LinuxLocalNotificationCentre::deliver(int id, QString title, QString body,
                                                    NotificationDetails details,
                                                    std::optional<QString> payload) {
  QPointer<LinuxLocalNotificationCentre> self(this);
  const quint64 cancelsBefore = m_cancels;
  const Shown before = m_shown.value(id);
  // The desktop shows one body: a subtitle leads it.
  const QString text = details.subtitle ? *details.subtitle + "\n" + body : body;
  std::optional<quint32> desktopId =
      co_await m_desktop->notify(before.desktopId.value_or(0), title, text, details.imagePath);
  if (!self) co_return;
  // Cancelled while the desktop was asked: it goes at once.
  if (m_lastCancelAll > cancelsBefore || m_lastCancel.value(id) > cancelsBefore) {
    if (desktopId) m_desktop->close(*desktopId);
    co_return;
  }
  if (desktopId) {
    if (m_bannerId == id) closeBanner();
    m_shown.insert(id, {desktopId, std::move(payload)});
    co_return;
  }
  if (before.desktopId) m_desktop->close(*before.desktopId);
  showBanner(id, title, text, std::move(payload));
}

QWidget* LinuxLocalNotificationCentre::bannerHost() const {
  if (m_bannerHost) return m_bannerHost;
  if (QWidget* active = QApplication::activeWindow()) return active;
  const QWidgetList windows = QApplication::topLevelWidgets();
  auto shown = std::find_if(windows.begin(), windows.end(), [](const QWidget* window) {
    return window->isVisible() && window->windowType() == Qt::Window;
  });
  return shown == windows.end() ? nullptr : *shown;
}

void LinuxLocalNotificationCentre::showBanner(int id, const QString& title, const QString& body,
                                              std::optional<QString> payload) {
  closeBanner();
  m_shown.remove(id);
  QWidget* host = bannerHost();
  if (!host) {
    qCWarning(lcPlatform) << "A notification could not be shown: no notification service and no"
                             " window";
    return;
  }
  m_banner = new InAppNotificationBanner(title, body, host);
  m_bannerId = id;
  m_shown.insert(id, {std::nullopt, std::move(payload)});
  connect(m_banner, &InAppNotificationBanner::clicked, this, [this, id] { tapped(id); });
  m_banner->present();
  m_bannerTimer = m_scheduler->schedule(
      kBannerDuration, [self = QPointer<LinuxLocalNotificationCentre>(this), id] {
        if (!self) return;
        self->m_bannerTimer.reset();
        self->take(id);
      });
}

void LinuxLocalNotificationCentre::closeBanner() {
  if (m_bannerTimer) m_scheduler->cancel(*m_bannerTimer);
  m_bannerTimer.reset();
  if (m_banner) m_banner->close();
  m_banner = nullptr;
  m_shown.remove(m_bannerId);
  m_bannerId = 0;
}

void LinuxLocalNotificationCentre::take(int id) {
  const auto shown = m_shown.constFind(id);
  if (shown == m_shown.constEnd()) return;
  if (shown->desktopId) {
    m_desktop->close(*shown->desktopId);
    m_shown.erase(shown);
  } else {
    closeBanner();
  }
}

void LinuxLocalNotificationCentre::tapped(int id) {
  const auto shown = m_shown.constFind(id);
  if (shown == m_shown.constEnd()) return;
  const NotificationResponse response{id, shown->payload};
  // A tap is answered once: the notification goes with it.
  if (shown->desktopId) {
    m_shown.erase(shown);
  } else {
    closeBanner();
  }
  if (m_onTap) m_onTap(response);
}

void LinuxLocalNotificationCentre::onDesktopActivated(quint32 desktopId) {
  for (auto it = m_shown.cbegin(); it != m_shown.cend(); ++it) {
    if (it->desktopId == desktopId) {
      // As on a phone, the tap brings the app forward.
      if (QWidget* host = bannerHost()) {
        host->window()->raise();
        host->window()->activateWindow();
      }
      tapped(it.key());
      return;
    }
  }
}

void LinuxLocalNotificationCentre::onDesktopClosed(quint32 desktopId) {
  m_shown.removeIf([desktopId](const auto& entry) { return entry.value().desktopId == desktopId; });
}

PendingNotificationStore& LinuxLocalNotificationCentre::store() {
  if (!m_store) m_store = std::make_unique<PendingNotificationStore>(m_databasePath);
  return *m_store;
}

void LinuxLocalNotificationCentre::deliverDue() {
  m_dueTimer.reset();
  const QDateTime now = m_clock->now();
  try {
    // Taken out of the store whole: a background worker on the same home shows none of them too.
    for (PendingNotificationRequest& request : store().takeDue(now)) {
      if (!request.scheduledDate.isValid() ||
          request.scheduledDate.secsTo(now) > std::chrono::seconds(kLateness).count()) {
        qCDebug(lcPlatform) << "Dropped a notification that fell due while the app was closed:"
                           << request.id;
        continue;
      }
      runDetached(deliver(request.id, std::move(request.title), std::move(request.body),
                          std::move(request.details), std::move(request.payload)),
                  "Showing a notification failed");
    }
  } catch (const std::exception& e) {
    qCWarning(lcPlatform) << "The pending notifications could not be read:" << e.what();
  }
  arm();
}

void LinuxLocalNotificationCentre::arm() {
  if (!m_initialized) return;
  if (m_dueTimer) m_scheduler->cancel(*m_dueTimer);
  m_dueTimer.reset();
  QList<PendingNotificationRequest> pending;
  try {
    pending = store().all();
  } catch (const std::exception& e) {
    qCWarning(lcPlatform) << "The pending notifications could not be read:" << e.what();
    return;
  }
  if (pending.isEmpty()) return;
  const qint64 now = m_clock->now().toMSecsSinceEpoch();
  qint64 earliest = std::numeric_limits<qint64>::max();
  for (const PendingNotificationRequest& request : pending) {
    // Each time from the zone's rules, so a daylight-saving change moves the instant.
    if (request.scheduledDate.isValid()) {
      earliest = std::min(earliest, request.scheduledDate.toMSecsSinceEpoch());
    } else {
      earliest = now;
    }
  }
  wakeIn(std::chrono::milliseconds(std::clamp<qint64>(earliest - now, 0, kDueRecheck.count())));
}

void LinuxLocalNotificationCentre::wakeIn(std::chrono::milliseconds delay) {
  if (m_dueTimer) m_scheduler->cancel(*m_dueTimer);
  m_dueTimer = m_scheduler->schedule(delay, [self = QPointer<LinuxLocalNotificationCentre>(this)] {
    if (self) self->deliverDue();
  });
}

#include "moc_linux_local_notification_centre.cpp"
