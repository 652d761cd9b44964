#pragma once

#include <QString>
#include <memory>
#include <optional>

class CourseLibrary;

// The public web page of a pill: base address, "/", web language, "/reading-nook/", module
// slug, "/", pill slug, with the slugs of the course the web page is written in.
class PillShareUrlBuilder {
 public:
  // `baseAddress` is the product's web site, e.g. "https://example.com".
  PillShareUrlBuilder(std::shared_ptr<const CourseLibrary> library, QString baseAddress);

  // None when the language has no published pages or the pill does not exist.
  std::optional<QString> build(const QString& courseLanguage, int moduleIndex,
                               int pillIndex) const;

 private:
  std::shared_ptr<const CourseLibrary> m_library;
  QString m_baseAddress;
};
