/*
 * Picks a course language from the app's locale and fetches that course from the library. The
 * locale is asked for on each call, so a language change takes effect at the next getCourseData.
 * The chosen code may have no course; the library's own fallback then decides.
 */
#include "quitter/usecase/course/data/course_data_provider.h"

#include "quitter/usecase/course/data/course_library.h"

CourseDataProvider::CourseDataProvider(std::shared_ptr<const CourseLibrary> library,
                                       std::function<Locale()> appLocale)
    : m_library(std::move(library)), m_appLocale(std::move(appLocale)) {}

CourseData CourseDataProvider::getCourseData() const {
  return m_library->getCourseDataForLanguage(chooseLanguage(m_appLocale(), m_library->codes()));
}

QString CourseDataProvider::chooseLanguage(const Locale& locale, const QStringList& available) {
  const QString language = locale.languageCode;
  if (!language.isEmpty()) {
    const QString full = locale.toString();
    if (available.contains(full)) return full;
  }
  if (available.contains(language)) return language;
  // Must come before the general search below, which would take pt_BR because it stands before
  // pt_PT in the table.
  if (language == QLatin1String("pt") && available.contains(QStringLiteral("pt_PT"))) {
    return QStringLiteral("pt_PT");
  }
  if (!language.isEmpty()) {
    for (const QString& code : available) {
      if (code.startsWith(language + '_')) return code;
    }
  }
  return language;
}
