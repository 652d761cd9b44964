/*
 * Removing the avatar is a single POST with an empty parameter set; a failure thrown by the client
 * reaches whoever awaits launch().
 */
#include "quitter/usecase/profile/data/delete_avatar_api_call.h"

#include "common/infrastructure/http/velmora_api_client.h"

DeleteAvatarApiCall::DeleteAvatarApiCall(std::shared_ptr<VelmoraApiClient> client)
    : m_client(std::move(client)) {}

QCoro::Task<> DeleteAvatarApiCall::launch() const {
  RequestParameters parameters;
  co_await m_client->doPost("users/deleteImage", parameters);
}
