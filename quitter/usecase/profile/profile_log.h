#pragma once

#include <QLoggingCategory>

// The log category of the profiles.
Q_DECLARE_LOGGING_CATEGORY(lcProfile)
