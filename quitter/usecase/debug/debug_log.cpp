/*
 * Defines the log category, with debug and info messages off by default.
 */
#include "quitter/usecase/debug/debug_log.h"

Q_LOGGING_CATEGORY(lcDebugTools, "velmora.debug", QtWarningMsg)
