#pragma once

#include <QLoggingCategory>

// The log category of the account. Never given a password or a token.
Q_DECLARE_LOGGING_CATEGORY(lcCredentials)
