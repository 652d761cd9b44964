#pragma once

#include <QStringList>

#include "quitter/usecase/course/data/course_data.h"
#include "quitter/usecase/course/data/course_library.h"

// A small course: one module per entry of `pillsPerModule`, slugs "<code>-module-<m>" and
// "<code>-pill-<m>-<p>" (0-based), titles "Module <m>" and "Pill <m>.<p>".
inline CourseData smallCourse(const QString& code, const QList<int>& pillsPerModule = {8, 6, 6}) {
  CourseData course{code, {}};
  for (int m = 0; m < pillsPerModule.size(); ++m) {
    ModuleData module{m + 1, QStringLiteral("Module %1").arg(m), {},
                      QStringLiteral("%1-module-%2").arg(code).arg(m), {}};
    for (int p = 0; p < pillsPerModule[m]; ++p) {
      module.pills.append(PillData{p + 1, QStringLiteral("Pill %1.%2").arg(m).arg(p), {},
                                   QStringLiteral("%1-pill-%2-%3").arg(code).arg(m).arg(p), {}});
    }
    course.modules.append(module);
  }
  return course;
}

// A library with a small course for every course language.
inline std::shared_ptr<CourseLibrary> libraryOfEveryCourseLanguage() {
  QList<CourseData> courses;
  for (const QString& code : CourseLibrary::courseLanguages()) courses.append(smallCourse(code));
  return std::make_shared<CourseLibrary>(courses);
}
