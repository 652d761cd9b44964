#include "quitter/usecase/live_sessions/api/refresh_upcoming_session_status_use_case.h"

QCoro::Task<> RefreshUpcomingSessionStatusUseCase::launch() { co_return; }
