#pragma once

#include <QString>
#include <optional>

class QWidget;

// Opens the route of a notification tapped while the app runs: back to the first route, then
// each route on the way down, so that Back walks up ("/health", then "/health/detail?id=7").
class LiveAppNotificationClickHandler {
 public:
  // Navigates the navigator around `context`. Without a payload, or with one that cannot be
  // read, nothing happens.
  static void onNotificationClick(QWidget* context, const std::optional<QString>& payload);
};
