/*
 * Decides the banner's visibility from the last check's answer, whether a check has finished and
 * whether the user closed it. Creation, activation of the application and the allow action lead to
 * checkPermission, which asks the handler, logs events and ends in updateBanner. The coroutines
 * can resume after the widget is deleted, so each keeps a QPointer to the host and returns before
 * it touches a member once that is null.
 */
#include "quitter/notifications/notification_permission_banner_host.h"

#include <QGuiApplication>
#include <QPointer>
#include <QVBoxLayout>

#include "common/infrastructure/permissions/notification_permission_handler.h"
#include "platform/detached_task.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/infrastructure/app_run_tracker.h"
#include "quitter/notifications/notification_permission_banner.h"
#include "quitter/notifications/notification_permission_banner_cadence.h"

NotificationPermissionBannerHost::NotificationPermissionBannerHost(
    NotificationPermissionBannerContext context, const Builder& builder, QWidget* parent)
    : NotificationPermissionBannerHost(
          context, builder, getIt<NotificationPermissionHandler>(),
          std::make_shared<NotificationPermissionBannerCadence>(
              getIt<PreferenceStore>(), getIt<TimeProvider>(), std::make_shared<AppRunTracker>()),
          parent) {}

// The banner's callbacks capture this, so the banner must not outlive the host. The builder should
// put it inside the screen it returns, which the layout then makes a child of this widget.
NotificationPermissionBannerHost::NotificationPermissionBannerHost(
    NotificationPermissionBannerContext context, const Builder& builder,
    std::shared_ptr<NotificationPermissionHandler> handler,
    std::shared_ptr<NotificationPermissionBannerCadence> cadence, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_handler(std::move(handler)),
      m_cadence(std::move(cadence)),
      m_banner(new NotificationPermissionBanner(
          context, [this] { runDetached(onAllow(), "The notification permission request failed"); },
          [this] { runDetached(onClose(), "Closing the notification permission banner failed"); })) {
  setObjectName("notification_permission_banner_host");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(builder(m_banner));
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) {
              runDetached(checkPermission(), "Checking the notification permission failed");
            }
          });
  runDetached(checkPermission(), "Checking the notification permission failed");
}

QCoro::Task<> NotificationPermissionBannerHost::checkPermission() {
  QPointer<NotificationPermissionBannerHost> self(this);
  // The handler outlives the host while the system answers.
  const auto handler = m_handler;
  const AuthorizationStatus status = co_await handler->getNotificationPermissionStatus();
  if (!self) co_return;
  const bool missing =
      status == AuthorizationStatus::notDetermined || status == AuthorizationStatus::denied;
  // A grant counts only after a tap on allow. While the status stays denied the flag stays set, so
  // a grant made later in the settings is still counted; clearing it keeps further checks from
  // counting it again.
  if (m_allowTapped && !missing) {
    m_tracker.trackBannerGranted(m_context);
    m_allowTapped = false;
  }
  const bool show = missing && m_cadence->shouldShow();
  // Once per appearance: not again while it stays up across checks.
  if (show && !(m_loaded && m_shouldShow) && !m_dismissed) m_tracker.trackBannerShown(m_context);
  // Stored only after the event test above, which needs the previous check's value to recognise a
  // new appearance.
  m_shouldShow = show;
  m_loaded = true;
  updateBanner();
}

QCoro::Task<> NotificationPermissionBannerHost::onClose() {
  QPointer<NotificationPermissionBannerHost> self(this);
  m_tracker.trackBannerDismissed(m_context);
  // The cadence outlives the host while the dismissal is written.
  const auto cadence = m_cadence;
  co_await cadence->recordDismiss();
  if (!self) co_return;
  // Nothing resets this flag, so later checks cannot bring the banner back in this host.
  m_dismissed = true;
  updateBanner();
}

QCoro::Task<> NotificationPermissionBannerHost::onAllow() {
  QPointer<NotificationPermissionBannerHost> self(this);
  m_tracker.trackBannerAllowTapped(m_context);
  // Set before the wait, since the application may become active during the request and run a
  // check that already sees the grant.
  m_allowTapped = true;
  const auto handler = m_handler;
  co_await handler->requestPermissionOrOpenSettings();
  if (!self) co_return;
  co_await checkPermission();
}

void NotificationPermissionBannerHost::updateBanner() {
  m_banner->setBannerVisible(m_loaded && m_shouldShow && !m_dismissed);
}

#include "moc_notification_permission_banner_host.cpp"
