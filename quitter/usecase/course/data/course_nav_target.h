#pragma once

#include <QString>

// Where the next button of a reading page leads: a pill, or a module's title page.
struct CourseNavTarget {
  QString title;
  int moduleIndex = 0;
  int pillIndex = 0;
  bool isModuleTitle = false;
  bool operator==(const CourseNavTarget&) const = default;
};
