#include "quitter/usecase/course/data/course_data_provider.h"

#include <gtest/gtest.h>

#include "quitter/usecase/course/data/course_test_support.h"

TEST(CourseDataProviderTest, ChoosesTheCourseLanguageForTheLocale) {
  struct Case {
    Locale locale;
    const char* chosen;
  };
  const Case cases[] = {
      {{"es", "", "MX"}, "es"},        // no Mexican course: the language's
      {{"fr", "", "CA"}, "fr_CA"},     // the Canadian course only for Canada
      {{"fr", "", "FR"}, "fr"},
      {{"pt", "", ""}, "pt_PT"},       // Portuguese without a country reads Portugal's
      {{"pt", "", "BR"}, "pt_BR"},
      {{"en", "", "GB"}, "en_GB"},
      {{"zh", "Hant", "TW"}, "zh"},    // the full form names the script too
      {{"th", "", "TH"}, "th"},        // kept: the library falls back to English
  };
  const QStringList available = libraryOfEveryCourseLanguage()->codes();
  for (const Case& c : cases) {
    EXPECT_EQ(CourseDataProvider::chooseLanguage(c.locale, available), c.chosen)
        << c.locale.toString().toStdString();
  }
}

TEST(CourseDataProviderTest, RegionalVariantStandsInForAMissingLanguage) {
  const QStringList available{"en", "zh_HK", "zh_TW", "pt_BR"};
  EXPECT_EQ(CourseDataProvider::chooseLanguage({"zh", "", ""}, available), "zh_HK");
  EXPECT_EQ(CourseDataProvider::chooseLanguage({"pt", "", ""}, available), "pt_BR");
}

TEST(CourseDataProviderTest, GivesTheCourseOfTheAppLocale) {
  const auto library = libraryOfEveryCourseLanguage();
  Locale locale{"fr", "", "CA"};
  const CourseDataProvider provider(library, [&] { return locale; });
  EXPECT_EQ(provider.getCourseData().languageCode, "fr_CA");
  locale = {"th", "", "TH"};
  EXPECT_EQ(provider.getCourseData().languageCode, "en");
  locale = {"pt", "", ""};
  EXPECT_EQ(provider.getCourseData().languageCode, "pt_PT");
}
