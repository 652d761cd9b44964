/*
 * Loads the course files once, in the constructor, and answers lookups from memory. An absent file
 * is skipped silently; one that cannot be read, or that names another language, is logged and left
 * out, so a bad file costs only its own language. The loaded order is kept and decides which
 * course is the last fallback.
 */
#include "quitter/usecase/course/data/course_library.h"

#include <QFile>
#include <QLoggingCategory>

#include "quitter/usecase/course/data/course_content_reader.h"
#include "quitter/usecase/course/course_log.h"
#include "quitter/usecase/course/data/course_content_resource.h"

const QStringList& CourseLibrary::courseLanguages() {
  static const QStringList languages{
      "ar", "ca", "cs", "da", "de", "el", "en", "en_GB", "es", "fr",
      "fr_CA", "he", "hi", "hu", "id", "it", "ja", "ko", "nl", "pl",
      "pt_BR", "pt_PT", "ro", "ru", "sk", "tr", "uk", "zh", "zh_HK", "zh_TW"};
  return languages;
}

CourseLibrary::CourseLibrary() {
  // Has to run before the loop, since the ":/course" paths may not exist until the resource is
  // registered.
  initCourseContentResource();
  for (const QString& code : courseLanguages()) {
    QFile file(QStringLiteral(":/course/course_%1.json").arg(code));
    if (!file.exists()) continue;
    std::optional<CourseData> course;
    if (file.open(QIODevice::ReadOnly)) course = CourseContentReader::read(file.readAll());
    // Lookups go by the code inside the file, so it must agree with the file name: a
    // course_fr.json that says "en" is dropped.
    if (course && course->languageCode == code) {
      m_courses.append(*course);
    } else {
      qCWarning(lcCourse) << "The course file of" << code << "could not be read";
    }
  }
}

CourseLibrary::CourseLibrary(QList<CourseData> courses) : m_courses(std::move(courses)) {}

CourseData CourseLibrary::getCourseDataForLanguage(const QString& code) const {
  for (const CourseData& course : m_courses) {
    if (course.languageCode == code) return course;
  }
  for (const CourseData& course : m_courses) {
    if (course.languageCode == QLatin1String("en")) return course;
  }
  // An empty library gives a course with no language code and no modules.
  return m_courses.isEmpty() ? CourseData{} : m_courses.first();
}

bool CourseLibrary::hasCourseDataForLanguage(const QString& code) const {
  return codes().contains(code);
}

QStringList CourseLibrary::codes() const {
  QStringList codes;
  for (const CourseData& course : m_courses) codes.append(course.languageCode);
  return codes;
}
