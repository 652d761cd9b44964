#include "quitter/usecase/live_sessions/api/get_sessions_use_case.h"

QCoro::Task<std::vector<LiveSession>> GetSessionsUseCase::launch() {
  co_return std::vector<LiveSession>{};
}
