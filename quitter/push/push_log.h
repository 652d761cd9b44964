#pragma once

#include <QLoggingCategory>

// The log category of push messages and their notifications ("velmora.push").
Q_DECLARE_LOGGING_CATEGORY(lcPush)
