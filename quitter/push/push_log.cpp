#include "quitter/push/push_log.h"

Q_LOGGING_CATEGORY(lcPush, "velmora.push", QtWarningMsg)
