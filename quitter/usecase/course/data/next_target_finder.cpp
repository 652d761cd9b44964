/*
 * Picks the target after a pill by early returns, holding no state and reading only the course
 * passed in.
 */
#include "quitter/usecase/course/data/next_target_finder.h"

std::optional<CourseNavTarget> NextTargetFinder::find(const CourseData& course, int moduleIndex,
                                                      int pillIndex) {
  if (moduleIndex < 0 || moduleIndex >= course.modules.size()) return std::nullopt;
  const ModuleData& module = course.modules[moduleIndex];
  if (pillIndex + 1 < module.pills.size()) {
    return CourseNavTarget{module.pills[pillIndex + 1].title, moduleIndex, pillIndex + 1, false};
  }
  const int next = moduleIndex + 1;
  if (next >= course.modules.size()) return std::nullopt;
  const ModuleData& nextModule = course.modules[next];
  // This case comes before the empty check because a title page needs no pills: after pill 7 of 8
  // in module 0 it gives module 1 even if that module is empty.
  if (moduleIndex == 0 || moduleIndex == 1) {
    return CourseNavTarget{nextModule.title, next, 0, true};
  }
  if (nextModule.pills.isEmpty()) return std::nullopt;
  return CourseNavTarget{nextModule.pills.first().title, next, 0, false};
}
