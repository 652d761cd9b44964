/*
 * Defines the community's log category; debug messages are off by default.
 */
#include "quitter/usecase/community/community_log.h"

Q_LOGGING_CATEGORY(lcCommunity, "velmora.community", QtInfoMsg)
