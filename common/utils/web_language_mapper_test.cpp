/*
 * Runs the mapper over the entries of both tables and over codes that match neither: "en_US" comes
 * back with its underscore, and the empty code stays empty.
 */
#include "common/utils/web_language_mapper.h"

#include <gtest/gtest.h>

#include "testing/qt_printers.h"

namespace {

TEST(WebLanguageMapperTest, MapsAppCodesToWebLanguages) {
  const std::pair<const char*, const char*> cases[] = {
      {"en_GB", "en-GB"}, {"pt_BR", "pt-BR"}, {"zh_HK", "zh-HK"}, {"zh_TW", "zh-TW"},
      {"fr_CA", "fr"},    {"pt_PT", "pt"},    {"pt", "pt"},       {"de", "de"},
      {"zh_Hans", "zh_Hans"}, {"en", "en"},   {"en_US", "en_US"}, {"", ""},
  };
  for (const auto& [code, web] : cases) {
    EXPECT_EQ(WebLanguageMapper().mapToWebLanguage(code), QString(web)) << code;
  }
}

}  // namespace
