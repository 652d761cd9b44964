#pragma once

#include <QLoggingCategory>

// The log category of the developer tools ("velmora.debug").
Q_DECLARE_LOGGING_CATEGORY(lcDebugTools)
