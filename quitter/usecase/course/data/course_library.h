#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "quitter/usecase/course/data/course_data.h"

// The courses the app ships, one per course language, read once from the resources.
class CourseLibrary {
 public:
  // Every language the course is written in, in table order.
  static const QStringList& courseLanguages();

  // The shipped course files ":/course/course_<code>.json" that could be read.
  CourseLibrary();
  // These courses, in this order (tests).
  explicit CourseLibrary(QList<CourseData> courses);

  // The course of that code; else English; else the first one.
  CourseData getCourseDataForLanguage(const QString& code) const;
  bool hasCourseDataForLanguage(const QString& code) const;
  // The codes with a course, in table order.
  QStringList codes() const;

 private:
  QList<CourseData> m_courses;
};
