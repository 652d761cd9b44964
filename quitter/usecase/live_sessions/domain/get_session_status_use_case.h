/*
 * Declares the use case that fetches one session's status and shares it through the notifier. Both
 * launch and the destructor are virtual, so a subclass can replace the fetch and be deleted
 * through this type.
 */
#pragma once

#include <QCoro/QCoroTask>
#include <memory>

#include "quitter/usecase/live_sessions/api/live_session_status.h"

class LiveSessionsChangeNotifier;
class LiveSessionsRepository;

// A session's status now, into the shared store too.
class GetSessionStatusUseCase {
 public:
  GetSessionStatusUseCase(std::shared_ptr<LiveSessionsRepository> repository,
                          std::shared_ptr<LiveSessionsChangeNotifier> notifier);
  virtual ~GetSessionStatusUseCase() = default;

  virtual QCoro::Task<LiveSessionStatus> launch(QString id);

 private:
  std::shared_ptr<LiveSessionsRepository> m_repository;
  std::shared_ptr<LiveSessionsChangeNotifier> m_notifier;
};
