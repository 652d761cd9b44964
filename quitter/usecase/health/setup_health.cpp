#include "quitter/usecase/health/setup_health.h"

void setupHealth() {}
