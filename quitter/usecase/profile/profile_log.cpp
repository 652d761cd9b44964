/*
 * Info is the lowest level enabled by default, so qCDebug output stays off until logging rules
 * turn it on.
 */
#include "quitter/usecase/profile/profile_log.h"

Q_LOGGING_CATEGORY(lcProfile, "velmora.profile", QtInfoMsg)
