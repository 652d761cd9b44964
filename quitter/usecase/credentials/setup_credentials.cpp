#include "quitter/usecase/credentials/setup_credentials.h"

void setupCredentials() {}
