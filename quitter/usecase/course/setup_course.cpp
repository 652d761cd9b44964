#include "quitter/usecase/course/setup_course.h"

void setupCourse() {}
