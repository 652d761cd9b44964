#include "quitter/usecase/onboarding/ui/request_enable_notifications_screen.h"

#include <QVBoxLayout>

#include "common/infrastructure/permissions/notification_permission_database.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/safe_bottom_box.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/onboarding/ui/request_enable_notifications_page.h"

RequestEnableNotificationsScreen::RequestEnableNotificationsScreen(LaunchedFrom launchedFrom,
                                                                   QWidget* parent)
    : QWidget(parent),
      m_launchedFrom(launchedFrom),
      m_page(new RequestEnableNotificationsPage([this] { finish(); }, [this] { back(); })) {
  setObjectName("request_enable_notifications_screen");
  setAutoFillBackground(true);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(m_page, 1);
  column->addSpacing(16);
  column->addWidget(new SafeBottomBox);
}

void RequestEnableNotificationsScreen::finish() {
  if (m_launchedFrom == LaunchedFrom::home) {
    AppNavigator(this).pop();
  } else {
    runDetached(AppNavigator(this).pushHomeAndRemoveTheWholeStack(),
                "Opening the home screen after the notification page");
  }
}

void RequestEnableNotificationsScreen::back() {
  runDetached(getIt<NotificationPermissionDatabase>()->setIosNotificationsPermissionSkipped(),
              "Noting the notification prompt as dealt with");
  AppNavigator(this).pop();
}

#include "moc_request_enable_notifications_screen.cpp"
