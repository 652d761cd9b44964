#pragma once

#include <QLoggingCategory>

// The log category of the course and its dictionary ("velmora.course").
Q_DECLARE_LOGGING_CATEGORY(lcCourse)
