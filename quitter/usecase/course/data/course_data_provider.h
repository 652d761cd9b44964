#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "common/l10n/locale.h"
#include "quitter/usecase/course/data/course_data.h"

class CourseLibrary;

// The course in the app's current language, or the closest one the app ships.
class CourseDataProvider {
 public:
  CourseDataProvider(std::shared_ptr<const CourseLibrary> library,
                     std::function<Locale()> appLocale);

  CourseData getCourseData() const;
  // The course language for a locale among the available codes: the full locale, the language,
  // a regional variant of the language (Portuguese prefers pt_PT), else the language as it is.
  static QString chooseLanguage(const Locale& locale, const QStringList& available);

 private:
  std::shared_ptr<const CourseLibrary> m_library;
  std::function<Locale()> m_appLocale;
};
