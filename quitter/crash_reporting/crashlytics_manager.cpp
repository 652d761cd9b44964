#include "quitter/crash_reporting/crashlytics_manager.h"

#include <QtDebug>

#include "common/infrastructure/http/session_provider.h"
#include "common/infrastructure/locale/current_locale.h"
#include "platform/crash_reporter.h"
#include "platform/service_registry.h"
#include "quitter/crash_reporting/crash_reporting_log.h"

namespace {

// Crash reporting must never fail its caller.
template <class Call>
void swallowingCrashReportErrors(Call call) {
  try {
    call();
  } catch (const std::exception& e) {
    qCDebug(lcCrashReporting) << "Crash reporting failed:" << e.what();
  } catch (...) {
    qCDebug(lcCrashReporting) << "Crash reporting failed";
  }
}

}  // namespace

void CrashlyticsManager::setKey(const QString& key, const QJsonValue& value) const {
  swallowingCrashReportErrors([&] { CrashReporter::instance().setCustomKey(key, value); });
}

void CrashlyticsManager::setLanguageCodeKey() const {
  swallowingCrashReportErrors([] {
    CrashReporter::instance().setCustomKey("language_code", CurrentLocale().getAppLocaleCode());
  });
}

void CrashlyticsManager::updateUserIdentifier() const {
  swallowingCrashReportErrors([] {
    const auto userId = getIt<SessionProvider>()->userId();
    CrashReporter::instance().setUserIdentifier(userId.value_or(QString()));
  });
}

void CrashlyticsManager::log(const QString& message) const {
  swallowingCrashReportErrors([&] {
    qCDebug(lcCrashReporting).noquote() << "Logging to Crashlytics: " + message;
    CrashReporter::instance().log(message);
  });
}

void CrashlyticsManager::recordError(const QString& error, const QString& reason, bool fatal,
                                     const QString& stack) const {
  swallowingCrashReportErrors(
      [&] { CrashReporter::instance().recordError(error, stack, fatal, reason); });
}
