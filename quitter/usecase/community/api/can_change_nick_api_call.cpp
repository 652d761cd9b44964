/*
 * Asks the back end whether the nick may change and reads one member of the reply.
 */
#include "quitter/usecase/community/api/can_change_nick_api_call.h"

#include "common/infrastructure/http/velmora_api_client.h"
#include "quitter/usecase/credentials/api/json_member_reader.h"

CanChangeNickApiCall::CanChangeNickApiCall(std::shared_ptr<VelmoraApiClient> client)
    : m_client(std::move(client)) {}

QCoro::Task<bool> CanChangeNickApiCall::launch() const {
  const QString reply = co_await m_client->doGet("users/canChangeNick");
  const QVariant answer = JsonMemberReader::fromText(reply).object().value("canChangeNick");
  // toBool() alone would also accept "true" or 1; a missing key has no Bool type.
  co_return answer.typeId() == QMetaType::Bool && answer.toBool();
}
