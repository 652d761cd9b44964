/*
 * Sends a report unless the nick is already stored, and stores it afterwards, so a failed launch
 * can be tried again.
 */
#include "quitter/usecase/moderation/report/remote_report_user_use_case.h"

#include "quitter/usecase/moderation/report/report_user_api_call.h"
#include "quitter/usecase/moderation/report/reported_users_database.h"

RemoteReportUserUseCase::RemoteReportUserUseCase(std::shared_ptr<ReportUserApiCall> api,
                                                 std::shared_ptr<ReportedUsersDatabase> reported)
    : m_api(std::move(api)), m_reported(std::move(reported)) {}

QCoro::Task<> RemoteReportUserUseCase::launch(QString nick) {
  // Still needed after the request, when this object may be gone.
  const std::shared_ptr<ReportedUsersDatabase> reported = m_reported;
  if (reported->isAlreadyReported(nick)) co_return;
  co_await m_api->launch(nick);
  reported->add(nick);
}
