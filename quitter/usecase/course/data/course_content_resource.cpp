#include "quitter/usecase/course/data/course_content_resource.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser requires.
static void initCourseContentQrc() { Q_INIT_RESOURCE(course_content); }

void initCourseContentResource() {
  static const bool done = (initCourseContentQrc(), true);
  (void)done;
}
