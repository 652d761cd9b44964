#include "quitter/crash_reporting/crashlytics_keys_initializer.h"

#include "quitter/crash_reporting/crashlytics_manager.h"

void CrashlyticsKeysInitializer::init() const {
  const CrashlyticsManager manager;
  manager.setLanguageCodeKey();
  manager.updateUserIdentifier();
}
