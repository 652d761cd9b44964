#include "quitter/usecase/settings/settings_registration.h"

#include "common/generated/app_localizations.h"
#include "common/widget/app_texts.h"
#include "platform/detached_task.h"
#include "quitter/notifications/payload.h"
#include "quitter/push/push_payload_types.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/settings/appearance/advanced_settings_screen.h"
#include "quitter/usecase/settings/companions/android_widgets_screen.h"
#include "quitter/usecase/settings/companions/apple_watch_complications_screen.h"
#include "quitter/usecase/settings/companions/ios_widgets_screen.h"
#include "quitter/usecase/settings/links/manage_data_tracking_screen.h"
#include "quitter/usecase/settings/links/social_networks_screen.h"
#include "quitter/usecase/settings/setup_settings.h"

FeatureRegistration settingsRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("settings");
  registration.setUp = setupSettings;
  registration.startUpLoads = {
      {"SelectedLanguageDatabase", {}},
  };
  registration.deferredChores = {{std::chrono::seconds(5), "empty cloud backup", {}}};
  registration.notificationKinds = {
      {PushPayloadTypes::kNewLogin,
       [](const Payload&) { return QStringLiteral("/settings/devices"); }}};
  // Declared ahead of the feature: placeholder pages until it builds them.
  registration.screens = {
      {ScreenNames::kSettings, {"/settings"}, {}, {}},
      {ScreenNames::kAccountDetails, {}, {}, {}},
      {ScreenNames::kAdvancedSettings, {},
       [](const QVariantMap&) { return new AdvancedSettingsScreen; }, {}},
      {ScreenNames::kDownloadPersonalData, {}, {}, {}},
      {ScreenNames::kManageDataTracking, {},
       [](const QVariantMap&) { return new ManageDataTrackingScreen; }, {}},
      {ScreenNames::kManageDevices, {"/devices"}, {}, {}},
      {ScreenNames::kCloudBackup, {}, {}, {}},
      {ScreenNames::kSocialNetworks, {},
       [](const QVariantMap&) { return new SocialNetworksScreen; }, {}},
      {ScreenNames::kAndroidWidgets, {},
       [](const QVariantMap&) { return new AndroidWidgetsScreen; }, {}},
      {ScreenNames::kIosWidgets, {}, [](const QVariantMap&) { return new IosWidgetsScreen; }, {}},
      {ScreenNames::kAppleWatchComplications, {},
       [](const QVariantMap&) { return new AppleWatchComplicationsScreen; }, {}},
      {ScreenNames::kSharedWidgetPreview, {}, {}, {}},
  };
  registration.galleryDialogs = {
      {"OptionsBottomSheet_language", [](QWidget* over) {
         const AppLocalizations& texts = appTexts(over);
         runDetached(showOptionsBottomSheet(
                         over, texts.advanced_settings_language(),
                         AdvancedSettingsScreen::languageOptions(texts, {"en", {}, {}}),
                         QStringLiteral("hi"), [](const QVariant&) {}),
                     "The language sheet failed");
       }}};
  return registration;
}
