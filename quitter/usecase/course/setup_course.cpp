#include "quitter/usecase/course/setup_course.h"

#include "common/infrastructure/http/velmora_api_client.h"
#include "common/infrastructure/locale/app_locale.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/share/regional_domain_mapper.h"
#include "quitter/usecase/course/course_progress_channel.h"
#include "quitter/usecase/course/course_progress_database.h"
#include "quitter/usecase/course/course_progress_notifier.h"
#include "quitter/usecase/course/course_tracker.h"
#include "quitter/usecase/course/data/course_data_provider.h"
#include "quitter/usecase/course/data/course_finder.h"
#include "quitter/usecase/course/data/course_library.h"
#include "quitter/usecase/course/dictionary/dictionary_api_call.h"
#include "quitter/usecase/course/dictionary/dictionary_hint_database.h"
#include "quitter/usecase/course/pill_share_url_builder.h"

void setupCourse() {
  auto& registry = ServiceRegistry::instance();
  // Read once: the course files do not change while the app runs.
  registry.registerLazySingleton<CourseLibrary>([] { return std::make_shared<CourseLibrary>(); });
  registry.registerFactory<CourseTracker>([] { return std::make_shared<CourseTracker>(); });
  registry.registerFactory<CourseDataProvider>([] {
    return std::make_shared<CourseDataProvider>(getIt<CourseLibrary>(),
                                                [] { return getIt<AppLocale>()->locale(); });
  });
  registry.registerFactory<CourseFinder>(
      [] { return std::make_shared<CourseFinder>(getIt<CourseDataProvider>()); });
  registry.registerFactory<PillShareUrlBuilder>([] {
    return std::make_shared<PillShareUrlBuilder>(
        getIt<CourseLibrary>(),
        "https://" + RegionalDomainMapper::domainOf(RegionalDomainMapper::Site::main));
  });
  registry.registerFactory<DictionaryApiCall>(
      [] { return std::make_shared<DictionaryApiCall>(getIt<VelmoraApiClient>()); });
  registry.registerLazySingleton<CourseProgressDatabase>(
      [] { return std::make_shared<CourseProgressDatabase>(getIt<PreferenceStore>()); });
  registry.registerLazySingleton<DictionaryHintDatabase>(
      [] { return std::make_shared<DictionaryHintDatabase>(getIt<PreferenceStore>()); });
  registry.registerLazySingleton<CourseProgressChannel>(
      [] { return std::make_shared<CourseProgressChannel>(); });
  registry.registerLazySingleton<CourseProgressNotifier>(
      [] { return std::make_shared<CourseProgressNotifier>(getIt<CourseProgressDatabase>()); });
}
