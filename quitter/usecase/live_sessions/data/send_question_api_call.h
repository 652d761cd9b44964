#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

class VelmoraApiClient;

// Sends a question for the session's expert ("liveSessions/saveQuestion"), without the account's
// token.
class SendQuestionApiCall {
 public:
  static constexpr const char* kPath = "liveSessions/saveQuestion";

  explicit SendQuestionApiCall(std::shared_ptr<VelmoraApiClient> client);
  virtual ~SendQuestionApiCall() = default;

  virtual QCoro::Task<> launch(QString sessionId, QString question);

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
};
