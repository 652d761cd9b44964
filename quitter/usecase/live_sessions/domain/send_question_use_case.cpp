/*
 * Hands a question to the API call; exceptions reach the awaiting caller.
 */
#include "quitter/usecase/live_sessions/domain/send_question_use_case.h"

#include "quitter/usecase/live_sessions/data/send_question_api_call.h"

SendQuestionUseCase::SendQuestionUseCase(std::shared_ptr<SendQuestionApiCall> call)
    : m_call(std::move(call)) {}

// Taken by value, so the coroutine owns both strings while suspended.
QCoro::Task<> SendQuestionUseCase::launch(QString sessionId, QString question) {
  co_await m_call->launch(sessionId, question);
}
