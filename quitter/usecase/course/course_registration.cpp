#include "quitter/usecase/course/course_registration.h"

#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/course/course_progress_channel.h"
#include "quitter/usecase/course/course_progress_notifier.h"
#include "quitter/usecase/course/data/course_finder.h"
#include "quitter/usecase/course/setup_course.h"

namespace {

QCoro::Task<> loadCourseProgress() {
  const std::shared_ptr<CourseProgressNotifier> notifier = getIt<CourseProgressNotifier>();
  co_await notifier->load();
}

// Pills the native host marks read show as read as soon as it tells.
QCoro::Task<> followCourseProgressChannel() {
  const std::shared_ptr<CourseProgressChannel> channel = getIt<CourseProgressChannel>();
  const std::weak_ptr<CourseProgressNotifier> notifier = getIt<CourseProgressNotifier>();
  QObject::connect(channel.get(), &CourseProgressChannel::pillsReadInTheCar, channel.get(),
                   [notifier](const QString&) {
                     if (const auto live = notifier.lock()) {
                       runDetached(live->load(), QStringLiteral("course progress reload"));
                     }
                   });
  co_return;
}

std::optional<QString> courseScreenForSlug(const QString& slug) {
  const CourseFinderResult found = getIt<CourseFinder>()->findBySlug(slug);
  if (std::holds_alternative<ModuleFound>(found)) return QString(ScreenNames::kCourseModuleTitle);
  if (std::holds_alternative<PillFound>(found)) return QString(ScreenNames::kCoursePillDetail);
  return std::nullopt;
}

}  // namespace

FeatureRegistration courseRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("course");
  registration.setUp = setupCourse;
  registration.startUpLoads = {{QStringLiteral("course progress"), loadCourseProgress}};
  registration.startUpChores = {
      {QStringLiteral("course progress channel"), followCourseProgressChannel}};
  // Declared ahead of their screens: placeholder pages until they are built.
  registration.screens = {
      {ScreenNames::kCourse, {"/reading-nook"}, {}, {}},
      // Any other route name whose last segment is a module's or a pill's slug.
      {ScreenNames::kCourseModuleTitle, {}, {}, {}},
      {ScreenNames::kCoursePillDetail, {}, {}, {}},
  };
  registration.routeLookups = [](RouteLookups& lookups) {
    lookups.courseScreenForSlug = courseScreenForSlug;
  };
  return registration;
}
