#include "quitter/usecase/course/pill_share_url_builder.h"

#include <QStringList>

#include "common/utils/web_language_mapper.h"
#include "quitter/usecase/course/data/course_library.h"

PillShareUrlBuilder::PillShareUrlBuilder(std::shared_ptr<const CourseLibrary> library,
                                         QString baseAddress)
    : m_library(std::move(library)), m_baseAddress(std::move(baseAddress)) {}

std::optional<QString> PillShareUrlBuilder::build(const QString& courseLanguage, int moduleIndex,
                                                  int pillIndex) const {
  static const QStringList published{
      "ar", "ca", "cs", "da", "de", "el", "en", "en-GB", "es", "fr", "he", "hi", "hu", "id", "it",
      "ja", "ko", "nl", "pl", "pt", "pt-BR", "ro", "ru", "sk", "tr", "uk", "zh", "zh-HK", "zh-TW"};
  const QString webLanguage = WebLanguageMapper().mapToWebLanguage(courseLanguage);
  if (!published.contains(webLanguage)) return std::nullopt;
  const QString pageLanguage =
      webLanguage == QLatin1String("pt") ? QStringLiteral("pt_PT") : QString(webLanguage).replace('-', '_');
  const CourseData course = m_library->getCourseDataForLanguage(pageLanguage);
  if (moduleIndex < 0 || moduleIndex >= course.modules.size()) return std::nullopt;
  const ModuleData& module = course.modules[moduleIndex];
  if (pillIndex < 0 || pillIndex >= module.pills.size()) return std::nullopt;
  return m_baseAddress + '/' + webLanguage + QStringLiteral("/reading-nook/") + module.slug + '/' +
         module.pills[pillIndex].slug;
}
