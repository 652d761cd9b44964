/*
 * Posts the nick unchanged as a form field and turns the reply text into a private profile;
 * trimming is left to the caller.
 */
#include "quitter/usecase/community/choose_nick_api_call.h"

#include "common/infrastructure/http/velmora_api_client.h"

ChooseNickApiCall::ChooseNickApiCall(std::shared_ptr<VelmoraApiClient> client)
    : m_client(std::move(client)) {}

QCoro::Task<PrivateProfile> ChooseNickApiCall::launch(QString nick) const {
  RequestParameters parameters{{"nick", nick}};
  const QString reply = co_await m_client->doPost("users/chooseNick", parameters);
  co_return PrivateProfile::fromJsonText(reply);
}
