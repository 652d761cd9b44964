#include "quitter/app_log.h"

Q_LOGGING_CATEGORY(lcApp, "velmora.app", QtInfoMsg)
