#include "quitter/data/quitter_data_log.h"

Q_LOGGING_CATEGORY(lcQuitterData, "velmora.quitter.data", QtInfoMsg)
