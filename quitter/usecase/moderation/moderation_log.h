#pragma once

#include <QLoggingCategory>

// The log category of the moderation.
Q_DECLARE_LOGGING_CATEGORY(lcModeration)
