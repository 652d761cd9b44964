/*
 * Checks how a locale becomes a course language and then a course. Small made-up courses cover the
 * choice rules, while the last test reads the shipped files. The providers get a lambda that
 * captures the locale by reference, so assigning to the variable changes the app language without
 * building a new provider.
 */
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
  // Has pt_BR and pt_PT but no plain "pt", so the row without a country reaches the Portuguese
  // rule.
  const QStringList available = libraryOfEveryCourseLanguage()->codes();
  for (const Case& c : cases) {
    EXPECT_EQ(CourseDataProvider::chooseLanguage(c.locale, available), c.chosen)
        << c.locale.toString().toStdString();
  }
}

// Without a plain "zh" the first code starting with "zh_" wins, so zh_HK comes before zh_TW. With
// pt_PT absent, Portuguese goes through the same search and gets pt_BR.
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
  // "th" comes back from the choice unchanged, and the library then gives English.
  locale = {"th", "", "TH"};
  EXPECT_EQ(provider.getCourseData().languageCode, "en");
  locale = {"pt", "", ""};
  EXPECT_EQ(provider.getCourseData().languageCode, "pt_PT");
}

TEST(CourseDataProviderTest, BritishReadersReadTheirOwnCourse) {
  const auto library = std::make_shared<const CourseLibrary>();
  // A file that failed to load is left out of the codes, so it shows here and not as a puzzling
  // fallback further down.
  EXPECT_EQ(library->codes(), CourseLibrary::courseLanguages()) << "every course language ships";
  Locale locale{"en", "", "GB"};
  const CourseDataProvider provider(library, [&] { return locale; });
  const CourseData british = provider.getCourseData();
  EXPECT_EQ(british.languageCode, "en_GB");
  locale = {"en", "", "US"};
  const CourseData english = provider.getCourseData();
  EXPECT_EQ(english.languageCode, "en");
  // Same places and slugs, British wording: the GP, packets, ringing a helpline.
  const PillData& britishPreparation = british.modules[0].pills[3];
  const PillData& englishPreparation = english.modules[0].pills[3];
  // Equal slugs show that both sides are the same pill, so the wording can be compared.
  EXPECT_EQ(britishPreparation.slug, englishPreparation.slug);
  // Goes one level into lists: blocks inside a list item add their text, but the items of a list
  // nested there are not visited.
  const auto textOf = [](const QList<ContentBlock>& blocks) {
    QString text;
    for (const ContentBlock& block : blocks) {
      text += block.text;
      for (const ListItem& item : block.items.value_or(QList<ListItem>())) {
        for (const ContentBlock& inner : item.blocks) text += inner.text;
      }
    }
    return text;
  };
  EXPECT_TRUE(textOf(britishPreparation.blocks).contains("GP"));
  // Together with the line above, this fails if the British course merely repeats the English
  // text.
  EXPECT_FALSE(textOf(englishPreparation.blocks).contains("GP"));
  EXPECT_TRUE(textOf(british.modules[0].pills[1].blocks).contains("packets"));
  EXPECT_TRUE(textOf(british.modules[2].pills[3].blocks).contains("ring a stop smoking helpline"));
}
