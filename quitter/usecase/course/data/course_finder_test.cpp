/*
 * Looks up slugs through the whole chain of library, provider and finder, with the locale fixed to
 * US English. One test checks real positions in the shipped course; the other gives a small course
 * clashing slugs so that the search order shows.
 */
#include "quitter/usecase/course/data/course_finder.h"

#include <gtest/gtest.h>

#include "quitter/usecase/course/data/course_data_provider.h"
#include "quitter/usecase/course/data/course_test_support.h"

namespace {

// There is no en_US course, so the provider settles on "en". The shared pointers keep the library
// and provider alive inside the returned finder.
CourseFinder finderOver(std::shared_ptr<const CourseLibrary> library) {
  return CourseFinder(std::make_shared<CourseDataProvider>(
      std::move(library), [] { return Locale{"en", "", "US"}; }));
}

}  // namespace

TEST(CourseFinderTest, FindsModulesAndPillsOfTheShippedCourse) {
  const CourseFinder finder = finderOver(std::make_shared<CourseLibrary>());

  // Every English module ends with a "summary" pill; the first module's, last of eight and so at
  // position 7, is the one found.
  const CourseFinderResult summary = finder.findBySlug("summary");
  ASSERT_TRUE(std::holds_alternative<PillFound>(summary));
  EXPECT_EQ(std::get<PillFound>(summary).moduleIndex, 0);
  EXPECT_EQ(std::get<PillFound>(summary).pillIndex, 7);
  EXPECT_EQ(std::get<PillFound>(summary).pill.slug, "summary");

  // The same module's own slug, "craving-and-relapses", is compared first, so this also shows that
  // a shared beginning is not a match.
  const CourseFinderResult craving = finder.findBySlug("craving");
  ASSERT_TRUE(std::holds_alternative<PillFound>(craving));
  EXPECT_EQ(std::get<PillFound>(craving).moduleIndex, 2);
  EXPECT_EQ(std::get<PillFound>(craving).pillIndex, 0);

  const CourseFinderResult module = finder.findBySlug("craving-and-relapses");
  ASSERT_TRUE(std::holds_alternative<ModuleFound>(module));
  EXPECT_EQ(std::get<ModuleFound>(module).moduleIndex, 2);

  // Only the capital differs from a real slug, and the result keeps the spelling that was asked
  // for.
  const CourseFinderResult missing = finder.findBySlug("Summary");
  ASSERT_TRUE(std::holds_alternative<CourseContentNotFound>(missing));
  EXPECT_EQ(std::get<CourseContentNotFound>(missing).slug, "Summary");
}

TEST(CourseFinderTest, FirstMatchInReadingOrderWins) {
  CourseData course = smallCourse("en", {2, 2});
  // A module's own slug comes before its pills'.
  course.modules[0].pills[1].slug = "en-module-0";
  // A pill of the first module comes before the second module.
  course.modules[0].pills[0].slug = "en-module-1";
  const CourseFinder finder =
      finderOver(std::make_shared<CourseLibrary>(QList<CourseData>{course}));

  const CourseFinderResult module = finder.findBySlug("en-module-0");
  ASSERT_TRUE(std::holds_alternative<ModuleFound>(module));
  EXPECT_EQ(std::get<ModuleFound>(module).moduleIndex, 0);

  // The second module still has this slug too, but the search reaches the first module's pills
  // before it.
  const CourseFinderResult pill = finder.findBySlug("en-module-1");
  ASSERT_TRUE(std::holds_alternative<PillFound>(pill));
  EXPECT_EQ(std::get<PillFound>(pill).moduleIndex, 0);
  EXPECT_EQ(std::get<PillFound>(pill).pillIndex, 0);
}
