#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>

#include "quitter/notifications/notification_permission_banner_context.h"
#include "quitter/notifications/notification_permission_prompt_tracker.h"

class NotificationPermissionBanner;
class NotificationPermissionBannerCadence;
class NotificationPermissionHandler;

// Holds a screen that may show the notification permission banner and decides whether it shows:
// while the permission is missing (not determined or denied) and the cadence allows, until the
// user closes it. Checks again when it is created, when the app comes back to the foreground and
// after the allow action.
class NotificationPermissionBannerHost : public QWidget {
  Q_OBJECT
 public:
  // Gets the banner (hidden until the first check shows it) and returns the screen, which places
  // the banner where it wants (at its top).
  using Builder = std::function<QWidget*(NotificationPermissionBanner* banner)>;

  // The handler and the cadence of the registry.
  NotificationPermissionBannerHost(NotificationPermissionBannerContext context,
                                   const Builder& builder, QWidget* parent = nullptr);
  NotificationPermissionBannerHost(NotificationPermissionBannerContext context,
                                   const Builder& builder,
                                   std::shared_ptr<NotificationPermissionHandler> handler,
                                   std::shared_ptr<NotificationPermissionBannerCadence> cadence,
                                   QWidget* parent = nullptr);

  NotificationPermissionBanner* banner() const { return m_banner; }

  // Runs the permission check (also when the app comes back to the foreground).
  QCoro::Task<> checkPermission();

 private:
  QCoro::Task<> onClose();
  QCoro::Task<> onAllow();
  void updateBanner();

  NotificationPermissionBannerContext m_context;
  std::shared_ptr<NotificationPermissionHandler> m_handler;
  std::shared_ptr<NotificationPermissionBannerCadence> m_cadence;
  NotificationPermissionPromptTracker m_tracker;
  NotificationPermissionBanner* m_banner;
  bool m_shouldShow = false;
  bool m_dismissed = false;
  bool m_loaded = false;
  bool m_allowTapped = false;
};
