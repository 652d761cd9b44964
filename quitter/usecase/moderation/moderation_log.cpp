/*
 * Defines the moderation's log category; debug messages are off by default.
 */
#include "quitter/usecase/moderation/moderation_log.h"

Q_LOGGING_CATEGORY(lcModeration, "velmora.moderation", QtInfoMsg)
