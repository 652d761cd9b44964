#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// Reports a member to the moderators, once per nick ("users/report"; remembered under
// "reported_users"). Registered with the community's reporting.
class ReportUserUseCase {
 public:
  virtual ~ReportUserUseCase() = default;
  virtual QCoro::Task<> launch(QString nick) = 0;
};
