#include "quitter/usecase/course/pill_share_url_builder.h"

#include <gtest/gtest.h>

#include "quitter/usecase/course/data/course_library.h"
#include "quitter/usecase/course/data/course_test_support.h"

TEST(PillShareUrlBuilderTest, EveryCourseLanguageHasAnAddressWithItsPageLanguagesSlugs) {
  const PillShareUrlBuilder builder(libraryOfEveryCourseLanguage(), "https://site.example");
  for (const QString& code : CourseLibrary::courseLanguages()) {
    EXPECT_TRUE(builder.build(code, 2, 5).has_value()) << code.toStdString();
  }
  struct Case {
    const char* language;
    const char* address;
  };
  const Case cases[] = {
      {"en", "https://site.example/en/reading-nook/en-module-0/en-pill-0-7"},
      {"en_GB", "https://site.example/en-GB/reading-nook/en_GB-module-0/en_GB-pill-0-7"},
      {"pt_PT", "https://site.example/pt/reading-nook/pt_PT-module-0/pt_PT-pill-0-7"},
      {"pt_BR", "https://site.example/pt-BR/reading-nook/pt_BR-module-0/pt_BR-pill-0-7"},
      // French Canada shares the French pages, with the French slugs.
      {"fr_CA", "https://site.example/fr/reading-nook/fr-module-0/fr-pill-0-7"},
      {"zh_TW", "https://site.example/zh-TW/reading-nook/zh_TW-module-0/zh_TW-pill-0-7"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(builder.build(c.language, 0, 7), std::optional<QString>(c.address)) << c.language;
  }
}

TEST(PillShareUrlBuilderTest, NoAddressForUnpublishedLanguagesOrMissingPills) {
  const PillShareUrlBuilder builder(libraryOfEveryCourseLanguage(), "https://site.example");
  EXPECT_FALSE(builder.build("th", 0, 0).has_value());
  EXPECT_FALSE(builder.build("vi", 0, 0).has_value());
  EXPECT_FALSE(builder.build("en", 0, 8).has_value());
  EXPECT_FALSE(builder.build("en", 3, 0).has_value());
  EXPECT_FALSE(builder.build("en", -1, 0).has_value());
}

TEST(PillShareUrlBuilderTest, ShippedCourseSharesEveryPill) {
  const auto library = std::make_shared<CourseLibrary>();
  const PillShareUrlBuilder builder(library, "https://site.example");
  EXPECT_EQ(builder.build("de", 0, 0),
            std::optional<QString>(
                "https://site.example/de/reading-nook/vorbereitung-und-die-ersten-tage/"
                "was-ist-eine-sucht"));
  const CourseData course = library->getCourseDataForLanguage("en");
  for (int m = 0; m < course.modules.size(); ++m) {
    for (int p = 0; p < course.modules[m].pills.size(); ++p) {
      EXPECT_TRUE(builder.build("en", m, p).has_value()) << m << ":" << p;
    }
  }
}
