/*
 * Walks the course of the app's current language, fetched anew for each search, comparing slugs
 * exactly and with case. The result holds copies, so it outlives the local course.
 */
#include "quitter/usecase/course/data/course_finder.h"

#include "quitter/usecase/course/data/course_data_provider.h"

CourseFinder::CourseFinder(std::shared_ptr<const CourseDataProvider> provider)
    : m_provider(std::move(provider)) {}

CourseFinderResult CourseFinder::findBySlug(const QString& slug) const {
  const CourseData course = m_provider->getCourseData();
  for (int m = 0; m < course.modules.size(); ++m) {
    const ModuleData& module = course.modules[m];
    if (module.slug == slug) return ModuleFound{m, module};
    for (int p = 0; p < module.pills.size(); ++p) {
      // A slug shared by several modules, such as "summary" in English, gives the first module's
      // pill.
      if (module.pills[p].slug == slug) return PillFound{m, p, module, module.pills[p]};
    }
  }
  return CourseContentNotFound{slug};
}
