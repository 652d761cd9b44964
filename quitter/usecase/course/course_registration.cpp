#include "quitter/usecase/course/course_registration.h"

#include "common/generated/app_localizations.h"
#include "common/widget/app_texts.h"
#include "common/widget/autopop_screen.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/infrastructure/developer_action_names.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/course/course_progress_channel.h"
#include "quitter/usecase/course/course_progress_notifier.h"
#include "quitter/usecase/course/data/course_finder.h"
#include "quitter/usecase/course/dictionary/dictionary_api_response.h"
#include "quitter/usecase/course/setup_course.h"
#include "quitter/usecase/course/ui/course_module_title_screen.h"
#include "quitter/usecase/course/ui/course_pill_detail_screen.h"
#include "quitter/usecase/course/ui/course_screen.h"
#include "quitter/usecase/course/ui/dictionary_bottom_sheets.h"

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

// The module or pill page a slug names; the auto-pop page when it names none.
QWidget* courseSlugScreen(const QVariantMap& arguments) {
  const CourseFinderResult found = getIt<CourseFinder>()->findBySlug(arguments.value("slug").toString());
  if (const auto* module = std::get_if<ModuleFound>(&found)) {
    return new CourseModuleTitleScreen(module->moduleIndex);
  }
  if (const auto* pill = std::get_if<PillFound>(&found)) {
    return new CoursePillDetailScreen(pill->moduleIndex, pill->pillIndex);
  }
  return new AutoPopScreen;
}

// A dictionary sheet as a word looked up shows it; the sheets' presenter lives while the page
// it opened over does.
GalleryDialogSample dictionarySheet(QLatin1StringView name,
                                    std::function<void(DictionaryBottomSheets&)> show) {
  return {name, [show = std::move(show)](QWidget* over) {
            const auto sheets = std::make_shared<DictionaryBottomSheets>(over);
            QObject::connect(over, &QObject::destroyed, [sheets] {});
            show(*sheets);
          }};
}

DictionaryApiResponse sampleDefinition() {
  DictionaryApiResponse response;
  response.word = QStringLiteral("example");
  response.definition =
      QStringLiteral("A representative form or pattern used to illustrate something.");
  response.partOfSpeech = PartOfSpeech::noun;
  response.synonyms = {QStringLiteral("sample"), QStringLiteral("instance"),
                       QStringLiteral("illustration")};
  response.examples = {QStringLiteral("This is an example sentence."),
                       QStringLiteral("Here is another example.")};
  return response;
}

}  // namespace

FeatureRegistration courseRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("course");
  registration.setUp = setupCourse;
  registration.startUpLoads = {{QStringLiteral("course progress"), loadCourseProgress}};
  registration.startUpChores = {
      {QStringLiteral("course progress channel"), followCourseProgressChannel}};
  // Pills read elsewhere meanwhile show as read.
  registration.resumeChores = {{QStringLiteral("course progress"), loadCourseProgress}};
  registration.screens = {
      {ScreenNames::kCourse, {"/reading-nook"},
       [](const QVariantMap&) -> QWidget* { return new CourseScreen; },
       [] { return static_cast<QWidget*>(new CourseScreen); }},
      // Any other route name whose last segment is a module's or a pill's slug.
      {ScreenNames::kCourseModuleTitle, {}, courseSlugScreen,
       [] { return static_cast<QWidget*>(new CourseModuleTitleScreen(1)); }},
      {ScreenNames::kCoursePillDetail, {}, courseSlugScreen,
       [] { return static_cast<QWidget*>(new CoursePillDetailScreen(0, 6)); }},
  };
  registration.routeLookups = [](RouteLookups& lookups) {
    lookups.courseScreenForSlug = courseScreenForSlug;
  };
  registration.galleryDialogs = {
      {DeveloperActionNames::kCoursePillOptionsBottomSheet,
       [](QWidget* over) {
         runDetached(CourseScreen::showPillOptionsSheet(
                         over, QStringLiteral("A course pill title"),
                         appTexts(over).course_pill_mark_as_read(), [] {}),
                     QStringLiteral("course pill options"));
       }},
      dictionarySheet(DeveloperActionNames::kDictionaryHintBottomSheet,
                      [](DictionaryBottomSheets& sheets) { sheets.showHint(); }),
      dictionarySheet(DeveloperActionNames::kDictionaryLoadingBottomSheet,
                      [](DictionaryBottomSheets& sheets) { sheets.showLoading(); }),
      dictionarySheet(DeveloperActionNames::kDictionaryErrorBottomSheet,
                      [](DictionaryBottomSheets& sheets) { sheets.showError("Debug error"); }),
      dictionarySheet(DeveloperActionNames::kDictionaryNoDefinitionBottomSheet,
                      [](DictionaryBottomSheets& sheets) { sheets.showNoDefinition("example"); }),
      dictionarySheet(DeveloperActionNames::kDictionaryDefinitionBottomSheet,
                      [](DictionaryBottomSheets& sheets) {
                        sheets.showDefinition(sampleDefinition());
                      }),
  };
  return registration;
}
