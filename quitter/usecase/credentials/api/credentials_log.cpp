#include "quitter/usecase/credentials/api/credentials_log.h"

Q_LOGGING_CATEGORY(lcCredentials, "velmora.credentials", QtInfoMsg)
