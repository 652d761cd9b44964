#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>

#include "quitter/usecase/buddies/data/buddies_invitation_api_model.h"

class VelmoraApiClient;

// The four buddy requests, with the account's token. The client's failures pass through (no
// connection: OfflineException); a reply that cannot be read is UnknownApiException, never a
// lost connection, so nobody retries it in vain.
class BuddiesApi {
 public:
  explicit BuddiesApi(std::shared_ptr<VelmoraApiClient> client);

  QCoro::Task<QList<BuddiesInvitationApiModel>> fetchInvitations() const;
  QCoro::Task<QString> invite(QString targetNick) const;
  QCoro::Task<QString> acceptInvitation(qint64 id, QString senderNick) const;
  // Rejects a request received, withdraws one sent, or ends a buddy relation.
  QCoro::Task<QString> rejectInvitation(qint64 id, QString targetNick) const;

  // The reply of "buddies/invitations"; throws UnknownApiException when it is not a list of
  // invitations.
  static QList<BuddiesInvitationApiModel> decodeInvitations(const QString& reply);

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
};
