/*
 * Sends a report only for an id the local store does not hold yet, and stores the id afterwards.
 */
#include "quitter/usecase/moderation/report/report_message_use_case.h"

#include "quitter/usecase/moderation/report/report_user_api_call.h"
#include "quitter/usecase/moderation/report/reported_messages_database.h"

ReportMessageUseCase::ReportMessageUseCase(std::shared_ptr<ReportUserApiCall> api,
                                           std::shared_ptr<ReportedMessagesDatabase> reported)
    : m_api(std::move(api)), m_reported(std::move(reported)) {}

QCoro::Task<> ReportMessageUseCase::launch(QString nick, qint64 messageId, ReportReason reason,
                                           std::optional<QString> comment) const {
  // Held in the coroutine frame, so the store outlives the wait even if this object does not.
  const std::shared_ptr<ReportedMessagesDatabase> reported = m_reported;
  if (reported->isAlreadyReported(messageId)) co_return;
  co_await m_api->launch(nick, reason, messageId, comment);
  // A failed request throws out of the co_await above, so its id is not stored.
  reported->add(messageId);
}
