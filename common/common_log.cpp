#include "common/common_log.h"

Q_LOGGING_CATEGORY(lcHttp, "velmora.http", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNavigation, "velmora.navigation", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFonts, "velmora.fonts", QtInfoMsg)
Q_LOGGING_CATEGORY(lcWidget, "velmora.widget", QtInfoMsg)
