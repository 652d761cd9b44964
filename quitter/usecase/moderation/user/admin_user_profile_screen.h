#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <memory>

class AdminUserRequests;
class ModerationTabBar;
class QStackedWidget;

// The tabs of the moderator's user screen, in their order.
enum class AdminUserProfileTab { lastMessages, clones, moderationHistory };

// What a moderator sees of one member: last messages, clones and moderation history, and the ban
// sheet. After a ban action the three tabs load again.
class AdminUserProfileScreen : public QWidget {
  Q_OBJECT
 public:
  AdminUserProfileScreen(QString nick, AdminUserProfileTab initialTab,
                         std::shared_ptr<AdminUserRequests> requests, QWidget* parent = nullptr);

  // "lastMessages", "clones", "moderationHistory"; any other is the first tab.
  static AdminUserProfileTab tabNamed(const QString& name);

 private:
  void rebuild();
  QCoro::Task<> openBanOptions();

  QString m_nick;
  std::shared_ptr<AdminUserRequests> m_requests;
  ModerationTabBar* m_tabs;
  QStackedWidget* m_pages;
};
