#pragma once

#include <QLoggingCategory>

// The log category of the widgets library. Debug lines are off unless QT_LOGGING_RULES turns them
// on ("velmora.*.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcQuitterWidgets)
