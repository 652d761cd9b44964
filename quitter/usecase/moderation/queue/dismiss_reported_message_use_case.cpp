/*
 * Sends a dismissal as a single POST that carries the message id as decimal text, then runs the
 * reply through the admin response check.
 */
#include "quitter/usecase/moderation/queue/dismiss_reported_message_use_case.h"

#include "common/infrastructure/http/admin_api_response_checker.h"
#include "common/infrastructure/http/velmora_api_client.h"

DismissReportedMessageUseCase::DismissReportedMessageUseCase(
    std::shared_ptr<VelmoraApiClient> client)
    : m_client(std::move(client)) {}

QCoro::Task<> DismissReportedMessageUseCase::launch(qint64 messageId) {
  // The coroutine holds its own reference to the client, so the request can finish even if this
  // object is destroyed while it is suspended.
  const std::shared_ptr<VelmoraApiClient> client = m_client;
  RequestParameters parameters{{"messageId", QString::number(messageId)}};
  const QString reply = co_await client->doPost("admin/dismissReportedMessage", parameters);
  AdminApiResponseChecker(reply).isOk();
}
