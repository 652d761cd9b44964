#include "testing/fake_crash_reporter.h"

#include "platform/service_registry.h"

std::shared_ptr<FakeCrashReporter> FakeCrashReporter::install() {
  auto fake = std::make_shared<FakeCrashReporter>();
  ServiceRegistry::instance().registerSingleton<CrashReporter>(fake);
  return fake;
}

void FakeCrashReporter::recordError(const QString& error, const QString& stack, bool fatal,
                                    const QString& reason) {
  records.append({error, stack, fatal, reason});
}

void FakeCrashReporter::setCustomKey(const QString& key, const QJsonValue& value) {
  keys.insert(key, value);
}

void FakeCrashReporter::setUserIdentifier(const QString& identifier) {
  userIdentifier = identifier;
}

void FakeCrashReporter::log(const QString& message) { logLines << message; }
