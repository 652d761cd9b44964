#pragma once

#include <memory>

#include "quitter/usecase/community/api/report_user_use_case.h"

class ReportUserApiCall;
class ReportedUsersDatabase;

// Reports a member once from this device ("reported_users"); a nick is remembered only after its
// request succeeded.
class RemoteReportUserUseCase : public ReportUserUseCase {
 public:
  RemoteReportUserUseCase(std::shared_ptr<ReportUserApiCall> api,
                          std::shared_ptr<ReportedUsersDatabase> reported);
  QCoro::Task<> launch(QString nick) override;

 private:
  std::shared_ptr<ReportUserApiCall> m_api;
  std::shared_ptr<ReportedUsersDatabase> m_reported;
};
