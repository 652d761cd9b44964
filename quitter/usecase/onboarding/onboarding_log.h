#pragma once

#include <QLoggingCategory>

// The log category of the onboarding.
Q_DECLARE_LOGGING_CATEGORY(lcOnboarding)
