#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <memory>

#include "common/infrastructure/sessions/model/active_session.h"

class VelmoraApiClient;

// The account's signed-in sessions ("session/list").
class LoadActiveSessionsApiCall {
 public:
  explicit LoadActiveSessionsApiCall(std::shared_ptr<VelmoraApiClient> client);
  QCoro::Task<QList<ActiveSession>> call() const;

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
};
