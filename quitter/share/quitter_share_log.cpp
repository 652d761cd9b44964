#include "quitter/share/quitter_share_log.h"

Q_LOGGING_CATEGORY(lcQuitterShare, "velmora.quitter.share", QtInfoMsg)
