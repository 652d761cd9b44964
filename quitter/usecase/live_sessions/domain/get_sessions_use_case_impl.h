#pragma once

#include <memory>

#include "quitter/usecase/live_sessions/api/get_sessions_use_case.h"

class LiveSessionsChangeNotifier;
class LiveSessionsRepository;
class UserLanguageProvider;

// Loads the sessions through the repository into the shared store and answers those in the
// user's language.
class GetSessionsUseCaseImpl : public GetSessionsUseCase {
 public:
  GetSessionsUseCaseImpl(std::shared_ptr<LiveSessionsRepository> repository,
                         std::shared_ptr<UserLanguageProvider> language,
                         std::shared_ptr<LiveSessionsChangeNotifier> notifier);

  QCoro::Task<std::vector<LiveSession>> launch() override;

 private:
  std::shared_ptr<LiveSessionsRepository> m_repository;
  std::shared_ptr<UserLanguageProvider> m_language;
  std::shared_ptr<LiveSessionsChangeNotifier> m_notifier;
};
