#pragma once

#include <QByteArray>
#include <optional>

#include "quitter/usecase/course/data/course_data.h"

// Reads a course file (JSON in the content-block structure). A file that does not have that
// structure gives none, never a partial course.
class CourseContentReader {
 public:
  static std::optional<CourseData> read(const QByteArray& json);
};
