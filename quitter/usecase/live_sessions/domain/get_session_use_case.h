#pragma once

#include <QCoro/QCoroTask>
#include <memory>

#include "quitter/usecase/live_sessions/api/live_session.h"

class LiveSessionsChangeNotifier;
class LiveSessionsRepository;
class UserLanguageProvider;

// One session of the user's language by its id (a tapped reminder); fails when there is none.
class GetSessionUseCase {
 public:
  GetSessionUseCase(std::shared_ptr<LiveSessionsRepository> repository,
                    std::shared_ptr<UserLanguageProvider> language,
                    std::shared_ptr<LiveSessionsChangeNotifier> notifier);

  QCoro::Task<LiveSession> launch(QString id);

 private:
  std::shared_ptr<LiveSessionsRepository> m_repository;
  std::shared_ptr<UserLanguageProvider> m_language;
  std::shared_ptr<LiveSessionsChangeNotifier> m_notifier;
};
