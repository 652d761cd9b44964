#include "quitter/usecase/settings/settings_registration.h"

#include "quitter/notifications/payload.h"
#include "quitter/push/push_payload_types.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/settings/setup_settings.h"

FeatureRegistration settingsRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("settings");
  registration.setUp = setupSettings;
  registration.deferredChores = {{std::chrono::seconds(5), "empty cloud backup", {}}};
  registration.notificationKinds = {
      {PushPayloadTypes::kNewLogin,
       [](const Payload&) { return QStringLiteral("/settings/devices"); }}};
  // Declared ahead of the feature: placeholder pages until it builds them.
  registration.screens = {
      {ScreenNames::kSettings, {"/settings"}, {}, {}},
      {ScreenNames::kAccountDetails, {}, {}, {}},
      {ScreenNames::kAdvancedSettings, {}, {}, {}},
      {ScreenNames::kDownloadPersonalData, {}, {}, {}},
      {ScreenNames::kManageDataTracking, {}, {}, {}},
      {ScreenNames::kManageDevices, {"/devices"}, {}, {}},
      {ScreenNames::kCloudBackup, {}, {}, {}},
      {ScreenNames::kSocialNetworks, {}, {}, {}},
      {ScreenNames::kAndroidWidgets, {}, {}, {}},
      {ScreenNames::kIosWidgets, {}, {}, {}},
      {ScreenNames::kAppleWatchComplications, {}, {}, {}},
      {ScreenNames::kSharedWidgetPreview, {}, {}, {}},
  };
  return registration;
}
