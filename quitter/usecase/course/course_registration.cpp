#include "quitter/usecase/course/course_registration.h"

#include "quitter/router/screen_names.h"
#include "quitter/usecase/course/setup_course.h"

FeatureRegistration courseRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("course");
  registration.setUp = setupCourse;
  // Declared ahead of the feature: placeholder pages until it builds them.
  registration.screens = {
      {ScreenNames::kCourse, {"/reading-nook"}, {}, {}},
      // Any other route name whose last segment is a module's or a pill's slug (the course's
      // look-up tells which).
      {ScreenNames::kCourseModuleTitle, {}, {}, {}},
      {ScreenNames::kCoursePillDetail, {}, {}, {}},
  };
  return registration;
}
