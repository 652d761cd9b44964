#include "quitter/infrastructure/quitter_infrastructure_log.h"

Q_LOGGING_CATEGORY(lcQuitterInfrastructure, "velmora.quitter.infrastructure", QtInfoMsg)
