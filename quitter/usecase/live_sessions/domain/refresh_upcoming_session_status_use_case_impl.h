#pragma once

#include <memory>

#include "quitter/usecase/live_sessions/api/refresh_upcoming_session_status_use_case.h"

class LiveSessionBannerChangeNotifier;
class LiveSessionsChangeNotifier;
class LiveSessionsRepository;
class TimeProvider;

// Once the announced session's start has come and nothing streams yet, asks the back end for its
// status; a failure leaves everything as it was.
class RefreshUpcomingSessionStatusUseCaseImpl : public RefreshUpcomingSessionStatusUseCase {
 public:
  RefreshUpcomingSessionStatusUseCaseImpl(std::shared_ptr<LiveSessionsRepository> repository,
                                          std::shared_ptr<LiveSessionsChangeNotifier> sessions,
                                          std::shared_ptr<LiveSessionBannerChangeNotifier> banner,
                                          std::shared_ptr<TimeProvider> time);

  QCoro::Task<> launch() override;

 private:
  std::shared_ptr<LiveSessionsRepository> m_repository;
  std::shared_ptr<LiveSessionsChangeNotifier> m_sessions;
  std::shared_ptr<LiveSessionBannerChangeNotifier> m_banner;
  std::shared_ptr<TimeProvider> m_time;
};
