#pragma once

#include <QCoro/QCoroTask>
#include <memory>

class LocalNotificationCentre;
class SelectNotificationSubject;
struct NotificationResponse;

// Starts the local notification centre, with taps on the app's notifications going to the tap
// stream. Asks for no permission: that is asked where the user sees why.
class NotificationInitializer {
 public:
  NotificationInitializer(std::shared_ptr<LocalNotificationCentre> centre,
                          std::shared_ptr<SelectNotificationSubject> taps);

  QCoro::Task<> init();

  // A tap adds its payload to the tap stream; a notification without one adds nothing.
  static void onDidReceiveNotificationResponse(SelectNotificationSubject& taps,
                                               const NotificationResponse& response);

 private:
  std::shared_ptr<LocalNotificationCentre> m_centre;
  std::shared_ptr<SelectNotificationSubject> m_taps;
};
