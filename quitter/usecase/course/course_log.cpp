#include "quitter/usecase/course/course_log.h"

Q_LOGGING_CATEGORY(lcCourse, "velmora.course", QtWarningMsg)
