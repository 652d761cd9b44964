#pragma once

#include <memory>

#include "quitter/usecase/live_sessions/api/get_session_streaming_use_case.h"
#include "quitter/usecase/live_sessions/api/live_session.h"

class LiveSessionsChangeNotifier;
class LiveSessionsDebugSwitch;
class LiveSessionsRepository;

// The session streaming now (the developer tools' fixed one while their switch is on) into the
// shared store.
class GetSessionStreamingUseCaseImpl : public GetSessionStreamingUseCase {
 public:
  GetSessionStreamingUseCaseImpl(std::shared_ptr<LiveSessionsRepository> repository,
                                 std::shared_ptr<LiveSessionsChangeNotifier> notifier,
                                 std::shared_ptr<LiveSessionsDebugSwitch> debugSwitch);

  QCoro::Task<> launch() override;

  static LiveSession debugSession();

 private:
  std::shared_ptr<LiveSessionsRepository> m_repository;
  std::shared_ptr<LiveSessionsChangeNotifier> m_notifier;
  std::shared_ptr<LiveSessionsDebugSwitch> m_debugSwitch;
};
