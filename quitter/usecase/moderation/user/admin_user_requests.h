#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "quitter/usecase/moderation/user/admin_panel_records.h"

class VelmoraApiClient;

// What the moderator's user screen asks of the back end about one member; every reply must not
// be blank, and is read strictly.
class AdminUserRequests {
 public:
  // `locale` gives the app's language as "en" or "pt_BR".
  AdminUserRequests(std::shared_ptr<VelmoraApiClient> client, std::function<QString()> locale);
  virtual ~AdminUserRequests() = default;

  // "admin/messages".
  virtual QCoro::Task<QList<AdminPanelMessage>> lastMessages(QString nick);
  // "users/suspicius": the member's account and the ones linked to it. A reply that holds
  // "HTTP Status 404" is an empty list; any other that is no list: UnknownUserException (the
  // back end does not know the nick).
  virtual QCoro::Task<QList<AdminPanelUser>> suspiciousUsers(QString nick);
  // "admin/moderationHistory".
  virtual QCoro::Task<ModerationHistoryPage> moderationHistory(QString nick, int offset);

  // The clones reply read as above.
  static QList<AdminPanelUser> readSuspiciousUsers(const QString& reply);

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
  std::function<QString()> m_locale;
};
