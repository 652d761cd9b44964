/*
 * Checks the reading order on small courses whose titles carry module and pill indexes, so a wrong
 * target shows by name.
 */
#include "quitter/usecase/course/data/next_target_finder.h"

#include <gtest/gtest.h>

#include "quitter/usecase/course/data/course_test_support.h"

TEST(NextTargetFinderTest, FollowsTheReadingOrder) {
  struct Case {
    int module;
    int pill;
    std::optional<CourseNavTarget> next;
  };
  const CourseData course = smallCourse("en", {8, 6, 6, 2});
  // Pill 7 is the last of module 0's eight, so 7 + 1 < 8 fails and the title page follows; index 9
  // is past the four modules.
  const Case cases[] = {
      {0, 0, CourseNavTarget{"Pill 0.1", 0, 1, false}},
      {0, 7, CourseNavTarget{"Module 1", 1, 0, true}},
      {1, 5, CourseNavTarget{"Module 2", 2, 0, true}},
      // After the third module the next module's first pill, not its title page.
      {2, 5, CourseNavTarget{"Pill 3.0", 3, 0, false}},
      {3, 1, std::nullopt},
      {9, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextTargetFinder::find(course, c.module, c.pill), c.next) << c.module << ":" << c.pill;
  }
}

TEST(NextTargetFinderTest, LastPillOfTheThreeModuleCourseHasNoNext) {
  const CourseData course = smallCourse("en");
  // With three modules 2 + 1 reaches the module count, where the four-module course above goes on
  // to "Pill 3.0".
  EXPECT_FALSE(NextTargetFinder::find(course, 2, 5).has_value());
  EXPECT_EQ(NextTargetFinder::find(course, 0, 7), (CourseNavTarget{"Module 1", 1, 0, true}));
}
