#pragma once

#include <QWidget>

class RequestEnableNotificationsPage;

// The notification page on a screen of its own: after an account restore, from the home screen
// and from the developer menu.
class RequestEnableNotificationsScreen : public QWidget {
  Q_OBJECT
 public:
  enum class LaunchedFrom { home, debug, signIn };

  explicit RequestEnableNotificationsScreen(LaunchedFrom launchedFrom, QWidget* parent = nullptr);

  RequestEnableNotificationsPage* page() const { return m_page; }

 private:
  void finish();
  void back();

  LaunchedFrom m_launchedFrom;
  RequestEnableNotificationsPage* m_page;
};
