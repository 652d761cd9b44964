#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QWidget>
#include <memory>
#include <optional>

#include "quitter/usecase/moderation/user/admin_panel_records.h"

class AdminUserRequests;
class QVBoxLayout;

// A member's last chat messages with their room, age, translation and what the back end's
// moderation found; loaded once when made.
class LastMessagesContent : public QWidget {
  Q_OBJECT
 public:
  LastMessagesContent(QString nick, std::shared_ptr<AdminUserRequests> requests,
                      QWidget* parent = nullptr);

 private:
  QCoro::Task<> load();
  void updateLastMessages(std::optional<QList<AdminPanelMessage>> messages);
  QWidget* buildRow(const AdminPanelMessage& message);

  QString m_nick;
  std::shared_ptr<AdminUserRequests> m_requests;
  QVBoxLayout* m_body;
  QWidget* m_content = nullptr;
};
