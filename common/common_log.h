#pragma once

#include <QLoggingCategory>

// The log categories of the shared layer, one per subsystem that logs. Debug lines are off
// unless QT_LOGGING_RULES turns them on ("velmora.*.debug=true"). Any folder of common/ may
// include this header.
Q_DECLARE_LOGGING_CATEGORY(lcHttp)
Q_DECLARE_LOGGING_CATEGORY(lcNavigation)
Q_DECLARE_LOGGING_CATEGORY(lcFonts)
Q_DECLARE_LOGGING_CATEGORY(lcWidget)
