#include "quitter/crash_reporting/crash_reporting_log.h"

Q_LOGGING_CATEGORY(lcCrashReporting, "velmora.crash_reporting", QtInfoMsg)
