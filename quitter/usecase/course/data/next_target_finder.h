#pragma once

#include <optional>

#include "quitter/usecase/course/data/course_data.h"
#include "quitter/usecase/course/data/course_nav_target.h"

// What follows a pill: the next pill of its module; after the first two modules the next
// module's title page; after that the next module's first pill; after the last pill nothing.
class NextTargetFinder {
 public:
  static std::optional<CourseNavTarget> find(const CourseData& course, int moduleIndex,
                                             int pillIndex);
};
