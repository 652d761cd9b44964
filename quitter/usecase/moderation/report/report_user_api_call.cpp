/*
 * Turns a report into a GET request whose query holds the nick and just those details that were
 * given.
 */
#include "quitter/usecase/moderation/report/report_user_api_call.h"

#include "common/infrastructure/http/velmora_api_client.h"
#include "quitter/usecase/community/api/report_reason_api_mapper.h"

ReportUserApiCall::ReportUserApiCall(std::shared_ptr<VelmoraApiClient> client)
    : m_client(std::move(client)) {}

QCoro::Task<> ReportUserApiCall::launch(QString nick, std::optional<ReportReason> reason,
                                        std::optional<qint64> messageId,
                                        std::optional<QString> comment) const {
  // The order of the calls is the order of the query: nickToBan, reason, messageId, comment.
  RequestParameters parameters{{"nickToBan", nick}};
  if (reason) parameters.set("reason", ReportReasonApiMapper::map(*reason));
  if (messageId) parameters.set("messageId", QString::number(*messageId));
  if (comment && !comment->isEmpty()) parameters.set("comment", *comment);
  // Completes normally only if the client does.
  co_await m_client->doGet("users/report", parameters);
}
