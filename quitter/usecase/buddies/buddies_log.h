#pragma once

#include <QLoggingCategory>

// The log category of the buddies.
Q_DECLARE_LOGGING_CATEGORY(lcBuddies)
