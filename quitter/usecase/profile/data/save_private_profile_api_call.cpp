/*
 * Posts location, bio and visibility together in one request, after turning the visibility into
 * the back end's word. The texts are neither trimmed nor checked here, and a failure passes to the
 * caller.
 */
#include "quitter/usecase/profile/data/save_private_profile_api_call.h"

#include "common/infrastructure/http/velmora_api_client.h"
#include "quitter/usecase/profile/data/profile_visibility_api_mapper.h"

SavePrivateProfileApiCall::SavePrivateProfileApiCall(std::shared_ptr<VelmoraApiClient> client)
    : m_client(std::move(client)) {}

// The texts come by value, so the coroutine owns them and no reference can dangle.
QCoro::Task<> SavePrivateProfileApiCall::launch(QString location, QString bio,
                                                ProfileVisibility visibility) const {
  RequestParameters parameters{{"location", location},
                               {"bio", bio},
                               {"visibility", ProfileVisibilityApiMapper::toApiValue(visibility)}};
  co_await m_client->doPost("users/savePublicProfile", parameters);
}
