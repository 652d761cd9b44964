#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "quitter/usecase/moderation/user/admin_panel_records.h"

class AdminUserRequests;
class QVBoxLayout;

// The accounts the back end links to a member ("Clones"), the member's own first and tinted;
// another opens its own user screen. Loaded once when made.
class SuspiciousUsersContent : public QWidget {
  Q_OBJECT
 public:
  SuspiciousUsersContent(QString nick, std::shared_ptr<AdminUserRequests> requests,
                         std::function<void(const QString& nick)> openProfileScreen,
                         QWidget* parent = nullptr);

 private:
  enum class State { loading, failed, unknownUser, loaded };

  QCoro::Task<> load();
  void updateSuspiciousUsers(State state, QList<AdminPanelUser> users = {});
  QWidget* buildRow(const AdminPanelUser& user);

  QString m_nick;
  std::shared_ptr<AdminUserRequests> m_requests;
  std::function<void(const QString&)> m_openProfileScreen;
  QVBoxLayout* m_body;
  QWidget* m_content = nullptr;
};
