#include "quitter/usecase/settings/setup_settings.h"

void setupSettings() {}
