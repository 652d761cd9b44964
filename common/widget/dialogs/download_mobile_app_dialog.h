#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QUrl>
#include <optional>

#include "common/navigation/navigation_result.h"

class QWidget;

// Why the install dialog shows.
enum class DownloadMobileAppDialogTrigger { launchedAutomatically, openedByUser };

// Invites the user to install the mobile app: a QR code and the two store badges, which open
// the store listings in the browser.
class DownloadMobileAppDialog {
 public:
  DownloadMobileAppDialog(QWidget* context, DownloadMobileAppDialogTrigger trigger)
      : m_context(context), m_trigger(trigger) {}

  QCoro::Task<std::optional<NavigationResult>> show() const;

  // The listings ($VELMORA_APP_STORE_URL, $VELMORA_GOOGLE_PLAY_URL).
  static QString appStoreUrl();
  static QString googlePlayUrl();

 private:
  QPointer<QWidget> m_context;
  DownloadMobileAppDialogTrigger m_trigger;
};
