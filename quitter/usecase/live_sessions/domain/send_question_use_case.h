#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

class SendQuestionApiCall;

// Sends a question for a session's expert.
class SendQuestionUseCase {
 public:
  explicit SendQuestionUseCase(std::shared_ptr<SendQuestionApiCall> call);

  QCoro::Task<> launch(QString sessionId, QString question);

 private:
  std::shared_ptr<SendQuestionApiCall> m_call;
};
