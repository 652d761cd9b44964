/*
 * Turns a query into one GET request, has the reply checked and then parses it into a page.
 */
#include "quitter/usecase/moderation/queue/reported_messages_use_case.h"

#include "common/infrastructure/http/admin_api_response_checker.h"
#include "common/infrastructure/http/velmora_api_client.h"
#include "quitter/usecase/moderation/moderation_json.h"

ReportedMessagesUseCase::ReportedMessagesUseCase(std::shared_ptr<VelmoraApiClient> client,
                                                 std::function<QString()> locale)
    : m_client(std::move(client)), m_locale(std::move(locale)) {}

QCoro::Task<ReportedMessagesPage> ReportedMessagesUseCase::launch(ReportedMessagesQuery query) {
  RequestParameters parameters{{"locale", m_locale()}};
  // An unset field is left out of the request, which differs from a false one: banned = false
  // sends "false", while no value sends no parameter.
  if (query.beforeReportId) parameters.set("beforeReportId", QString::number(*query.beforeReportId));
  if (query.reportedNick) parameters.set("reportedNick", *query.reportedNick);
  if (query.reporterNick) parameters.set("reporterNick", *query.reporterNick);
  if (query.banned) parameters.set("banned", *query.banned ? "true" : "false");
  // The local copy keeps the client alive until the reply is in, even if this use case is
  // destroyed meanwhile; nothing after the wait touches a member.
  const std::shared_ptr<VelmoraApiClient> client = m_client;
  const QString reply = co_await client->doGet("admin/reportedMessages", parameters);
  AdminApiResponseChecker(reply).isOk();
  co_return ReportedMessagesPage::fromJson(ModerationJson::parseObject(reply));
}
