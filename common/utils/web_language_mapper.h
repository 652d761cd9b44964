#pragma once

#include <QString>

// The language segment of the product's web pages for an app language code.
class WebLanguageMapper {
 public:
  // "pt_BR" -> "pt-BR", "pt_PT" -> "pt"; a code without its own page language stays as it is.
  QString mapToWebLanguage(const QString& code) const;
};
