#include "quitter/init_app_data.h"

#include <QElapsedTimer>
#include <QtDebug>
#include <exception>
#include <functional>
#include <vector>

#include "common/infrastructure/disk/file_manager.h"
#include "common/theme/app_ui_preferences_provider.h"
#include "platform/crash_reporter.h"
#include "platform/detached_task.h"
#include "platform/native_data_channel.h"
#include "platform/service_registry.h"
#include "quitter/app_log.h"
#include "quitter/crash_reporting/crashlytics_keys_initializer.h"
#include "quitter/data/quitter.h"
#include "quitter/data/quitter_database.h"
#include "quitter/feature_registrations.h"
#include "quitter/infrastructure/app_availability_database.h"
#include "quitter/infrastructure/app_run_tracker.h"
#include "quitter/infrastructure/user_avatar_database.h"
#include "quitter/start_up_trace.h"

namespace {

// The app shell's own stores; the features' follow in registry order.
std::vector<StartUpStep> storeLoads() {
  std::vector<StartUpStep> loads = {
      // Pictures shared by an earlier run were handed over long ago.
      {"temporary files", [] { return FileManager().clearTemporaryDirectory(); }},
      {"UserAvatarDatabase", [] { return getIt<UserAvatarDatabase>()->loadOfflineAvatarFile(); }},
      {"AppRunTracker", [] { return AppRunTracker().init(); }},
      {"AppUiPreferencesProvider",
       []() -> QCoro::Task<> {
         co_await getIt<AppUiPreferencesProvider>()->loadAppUIPreferences();
       }},
      {"AppAvailabilityDatabase", [] { return getIt<AppAvailabilityDatabase>()->initialize(); }},
  };
  // The companions read the quit data from the app group, which is written on every save; a
  // record missing there (an upgrade, a cleaned folder) or differing is published now.
  if (ServiceRegistry::instance().isRegistered<NativeDataChannel>()) {
    loads.push_back({"app group record", []() -> QCoro::Task<> {
                       co_await getIt<NativeDataChannel>()->publishIfStale();
                     }});
  }
  for (FeatureRegistration& feature : featureRegistrations()) {
    for (StartUpStep& load : feature.startUpLoads) loads.push_back(std::move(load));
  }
  return loads;
}

void startChores() {
  for (const FeatureRegistration& feature : featureRegistrations()) {
    startDetached(feature.startUpChores);
  }
  StartUpTrace::instance().add("start CrashlyticsKeysInitializer");
  CrashlyticsKeysInitializer().init();
}

}  // namespace

void startDetached(const std::vector<StartUpStep>& steps) {
  for (const StartUpStep& step : steps) {
    if (!step.run) {
      StartUpTrace::instance().add("start " + step.name + " (waiting for feature)");
      continue;
    }
    StartUpTrace::instance().add("start " + step.name);
    runDetached(step.run(), "Starting " + step.name + " failed");
  }
}

QCoro::Task<> loadGuarded(QString name, std::function<QCoro::Task<>()> load) {
  if (!load) {
    StartUpTrace::instance().add("load " + name + " (waiting for feature)");
    co_return;
  }
  StartUpTrace::instance().add("load " + name);
  try {
    co_await load();
  } catch (const std::exception& e) {
    CrashReporter::instance().recordNonFatal("Loading " + name + " failed at start-up",
                                             QString::fromUtf8(e.what()));
  } catch (...) {
    CrashReporter::instance().recordNonFatal("Loading " + name + " failed at start-up");
  }
}

QCoro::Task<std::optional<Quitter>> initAppData() {
  QElapsedTimer elapsed;
  elapsed.start();
  StartUpTrace::instance().add("app directories");
  FileManager::initAppDirectories();

  StartUpTrace::instance().add("load QuitterDatabase");
  std::optional<Quitter> quitter;
  try {
    QuitterDatabase quitterDatabase;
    quitter = co_await quitterDatabase.loadQuitter();
  } catch (const std::exception& e) {
    CrashReporter::instance().recordNonFatal("Loading the quit data failed at start-up",
                                             QString::fromUtf8(e.what()));
  }

  // All loads are started before the first is awaited: they run side by side.
  std::vector<QCoro::Task<>> running;
  for (StartUpStep& load : storeLoads()) {
    running.push_back(loadGuarded(load.name, std::move(load.run)));
  }
  for (QCoro::Task<>& task : running) co_await std::move(task);

  startChores();
  qCDebug(lcApp).noquote() << QStringLiteral("initAppData(): %1ms").arg(elapsed.elapsed());
  co_return quitter;
}
