#include "quitter/usecase/onboarding/onboarding_log.h"

Q_LOGGING_CATEGORY(lcOnboarding, "velmora.onboarding", QtInfoMsg)
