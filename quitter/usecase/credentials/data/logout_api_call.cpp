#include "quitter/usecase/credentials/data/logout_api_call.h"

#include "common/infrastructure/http/velmora_api_client.h"

LogoutApiCall::LogoutApiCall(std::shared_ptr<VelmoraApiClient> client)
    : m_client(std::move(client)) {}

QCoro::Task<> LogoutApiCall::launch() const { co_await m_client->doPost("session/logOut"); }
