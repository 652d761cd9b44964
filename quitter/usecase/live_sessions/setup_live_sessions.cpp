#include "quitter/usecase/live_sessions/setup_live_sessions.h"

void setupLiveSessions() {}
