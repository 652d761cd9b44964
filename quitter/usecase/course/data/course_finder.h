#pragma once

#include <QString>
#include <memory>

#include "quitter/usecase/course/data/course_finder_result.h"

class CourseDataProvider;

// Finds course content by its address slug in the current language's course.
class CourseFinder {
 public:
  explicit CourseFinder(std::shared_ptr<const CourseDataProvider> provider);

  // Modules in order, each module's slug before its pills'; the first exact match wins.
  CourseFinderResult findBySlug(const QString& slug) const;

 private:
  std::shared_ptr<const CourseDataProvider> m_provider;
};
