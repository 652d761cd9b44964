/*
 * Defines the buddies' log category; its debug messages are off by default.
 */
#include "quitter/usecase/buddies/buddies_log.h"

Q_LOGGING_CATEGORY(lcBuddies, "velmora.buddies", QtInfoMsg)
