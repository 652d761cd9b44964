#include "quitter/usecase/live_sessions/api/update_live_session_banner_use_case.h"

QCoro::Task<> UpdateLiveSessionBannerUseCase::launch() { co_return; }
