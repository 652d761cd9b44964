/*
 * Defines the category the live sessions log to.
 */
#include "quitter/usecase/live_sessions/live_sessions_log.h"

// Debug lines stay hidden unless a logging rule enables them.
Q_LOGGING_CATEGORY(lcLiveSessions, "velmora.live_sessions", QtWarningMsg)
