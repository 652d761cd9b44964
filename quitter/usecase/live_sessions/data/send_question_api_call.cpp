/*
 * Posts a question with its session's id as request parameters; an exception from the client
 * passes to whoever awaits launch.
 */
#include "quitter/usecase/live_sessions/data/send_question_api_call.h"

#include "common/infrastructure/http/velmora_api_client.h"

SendQuestionApiCall::SendQuestionApiCall(std::shared_ptr<VelmoraApiClient> client)
    : m_client(std::move(client)) {}

QCoro::Task<> SendQuestionApiCall::launch(QString sessionId, QString question) {
  RequestParameters parameters{{"sessionId", sessionId}, {"question", question}};
  co_await m_client->doPost(kPath, parameters, false);
}
