#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

#include "quitter/usecase/community/api/report_reason.h"

class ReportUserApiCall;
class ReportedMessagesDatabase;

// Reports a chat message once from this device: a message already reported finishes at once
// without a request; an id is remembered only after its request succeeded.
class ReportMessageUseCase {
 public:
  ReportMessageUseCase(std::shared_ptr<ReportUserApiCall> api,
                       std::shared_ptr<ReportedMessagesDatabase> reported);
  QCoro::Task<> launch(QString nick, qint64 messageId, ReportReason reason,
                       std::optional<QString> comment) const;

 private:
  std::shared_ptr<ReportUserApiCall> m_api;
  std::shared_ptr<ReportedMessagesDatabase> m_reported;
};
