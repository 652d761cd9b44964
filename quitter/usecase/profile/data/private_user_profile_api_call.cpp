/*
 * Fetches the profile with a GET that has no parameters and parses the reply in the same
 * coroutine, so request failures and parse exceptions both reach the awaiting caller.
 */
#include "quitter/usecase/profile/data/private_user_profile_api_call.h"

#include "common/infrastructure/http/velmora_api_client.h"

PrivateUserProfileApiCall::PrivateUserProfileApiCall(std::shared_ptr<VelmoraApiClient> client)
    : m_client(std::move(client)) {}

QCoro::Task<PrivateUserProfile> PrivateUserProfileApiCall::fetchPrivateProfile() const {
  RequestParameters parameters;
  const QString reply = co_await m_client->doGet("users/loadPrivateProfile", parameters);
  co_return PrivateUserProfile::fromJson(reply);
}
