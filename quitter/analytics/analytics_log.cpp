#include "quitter/analytics/analytics_log.h"

Q_LOGGING_CATEGORY(lcAnalytics, "velmora.analytics", QtInfoMsg)
