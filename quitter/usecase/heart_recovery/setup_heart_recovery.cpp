#include "quitter/usecase/heart_recovery/setup_heart_recovery.h"

void setupHeartRecovery() {}
