#pragma once

#include <QLoggingCategory>

// The log category of the community.
Q_DECLARE_LOGGING_CATEGORY(lcCommunity)
