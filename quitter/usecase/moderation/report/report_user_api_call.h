#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

#include "quitter/usecase/community/api/report_reason.h"

class VelmoraApiClient;

// "users/report": one report of a member, or of one of their messages, to the moderators.
class ReportUserApiCall {
 public:
  explicit ReportUserApiCall(std::shared_ptr<VelmoraApiClient> client);
  // The reply's text is not read; the client's failures reach the caller. An empty comment is
  // not sent.
  QCoro::Task<> launch(QString nick, std::optional<ReportReason> reason = std::nullopt,
                       std::optional<qint64> messageId = std::nullopt,
                       std::optional<QString> comment = std::nullopt) const;

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
};
