#include "quitter/router/router_log.h"

Q_LOGGING_CATEGORY(lcRouter, "velmora.quitter.router", QtInfoMsg)
