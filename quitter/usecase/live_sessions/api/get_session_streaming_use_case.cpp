#include "quitter/usecase/live_sessions/api/get_session_streaming_use_case.h"

QCoro::Task<> GetSessionStreamingUseCase::launch() { co_return; }
