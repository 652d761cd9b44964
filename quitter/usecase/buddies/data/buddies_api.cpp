/*
 * Sends the buddy requests through the API client and turns the JSON list of invitations into
 * models. Only the fetch decodes its reply; the other requests hand the reply's text back as it
 * came. Decoding is all or nothing: one unreadable element fails the whole reply, so a caller
 * never gets a partial list.
 */
#include "quitter/usecase/buddies/data/buddies_api.h"

#include <stdexcept>

#include "common/infrastructure/http/api_exceptions.h"
#include "common/infrastructure/http/velmora_api_client.h"
#include "common/utils/dart_json.h"
#include "quitter/usecase/buddies/buddies_log.h"

BuddiesApi::BuddiesApi(std::shared_ptr<VelmoraApiClient> client) : m_client(std::move(client)) {}

QList<BuddiesInvitationApiModel> BuddiesApi::decodeInvitations(const QString& reply) {
  try {
    const QVariant json = DartJson::decode(reply.toUtf8());
    // On a value that is no list, toList() gives an empty one, so without this check a reply such
    // as {"id": 7} would pass for "no invitations".
    if (json.typeId() != QMetaType::QVariantList) throw DartJsonException("not a list");
    QList<BuddiesInvitationApiModel> invitations;
    for (const QVariant& element : json.toList()) {
      if (element.typeId() != QMetaType::QVariantMap) throw DartJsonException("not an invitation");
      invitations << BuddiesInvitationApiModel::fromJson(element.toMap());
    }
    return invitations;
  } catch (const std::exception&) {
    // The reply's text stays out of the log.
    qCWarning(lcBuddies) << "Buddy invitations not readable";
    // Broken JSON, a missing member and an unknown status all leave as this one type, so callers
    // need not know the decoder's own exceptions.
    throw UnknownApiException();
  }
}

QCoro::Task<QList<BuddiesInvitationApiModel>> BuddiesApi::fetchInvitations() const {
  // A named local stays in the coroutine's frame until the request has been answered.
  RequestParameters parameters;
  const QString reply = co_await m_client->doGet("buddies/invitations", parameters);
  co_return decodeInvitations(reply);
}

QCoro::Task<QString> BuddiesApi::invite(QString targetNick) const {
  RequestParameters parameters{{"targetNick", targetNick}};
  co_return co_await m_client->doPost("buddies/invite", parameters);
}

QCoro::Task<QString> BuddiesApi::acceptInvitation(qint64 id, QString senderNick) const {
  RequestParameters parameters{{"id", QString::number(id)}, {"senderNick", senderNick}};
  co_return co_await m_client->doPost("buddies/invitation/accept", parameters);
}

QCoro::Task<QString> BuddiesApi::rejectInvitation(qint64 id, QString targetNick) const {
  RequestParameters parameters{{"id", QString::number(id)}, {"targetNick", targetNick}};
  co_return co_await m_client->doPost("buddies/invitation/reject", parameters);
}
