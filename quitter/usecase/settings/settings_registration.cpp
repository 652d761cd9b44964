/*
 * Describes the settings feature to the app as one registration value: its setup function, a
 * deferred chore, the route for a push, its screens and the dialogs for the gallery. Building the
 * value opens no page; it mostly stores functions that run later. Those functions fetch their
 * services from the registry when called, so the services must be registered by the time a page or
 * dialog opens. The helpers above the registration build the pages that need services, stored data
 * or a sample picture.
 */
#include "quitter/usecase/settings/settings_registration.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/session_provider.h"
#include "common/infrastructure/http/velmora_api_client.h"
#include "common/infrastructure/sessions/usecase/load_active_sessions_use_case.h"
#include "common/infrastructure/sessions/usecase/logout_all_sessions_except_current_one_use_case.h"
#include "common/infrastructure/sessions/usecase/logout_session_by_id_use_case.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_texts.h"
#include "common/widget/autopop_screen.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/data/current_quitter.h"
#include "quitter/infrastructure/developer_action_names.h"
#include "quitter/notifications/payload.h"
#include "quitter/push/push_payload_types.h"
#include "quitter/router/screen_names.h"
#include "quitter/share/shared_widget_preview_screen.h"
#include "quitter/usecase/community/api/can_change_nick_api_call.h"
#include "quitter/usecase/credentials/api/load_private_profile_api_call.h"
#include "quitter/usecase/credentials/api/update_user_use_case.h"
#include "quitter/usecase/settings/account/account_details_screen.h"
#include "quitter/usecase/settings/account/change_password_dialog.h"
#include "quitter/usecase/settings/account/change_password_use_case.h"
#include "quitter/usecase/settings/account/download_personal_data_api_call.h"
#include "quitter/usecase/settings/account/download_personal_data_screen.h"
#include "quitter/usecase/settings/account/download_personal_data_use_case.h"
#include "quitter/usecase/settings/account/save_name_use_case.h"
#include "quitter/usecase/settings/appearance/advanced_settings_screen.h"
#include "quitter/usecase/settings/cloud_backup/cloud_backup_screen.h"
#include "quitter/usecase/settings/cloud_backup/fill_empty_cloud_backup_use_case.h"
#include "quitter/usecase/settings/companions/android_widgets_screen.h"
#include "quitter/usecase/settings/companions/apple_watch_complications_screen.h"
#include "quitter/usecase/settings/companions/ios_widgets_screen.h"
#include "quitter/usecase/settings/devices/manage_devices_screen.h"
#include "quitter/usecase/settings/hub/about_app_screen.h"
#include "quitter/usecase/settings/hub/settings_screen.h"
#include "quitter/usecase/settings/links/manage_data_tracking_screen.h"
#include "quitter/usecase/settings/links/social_networks_screen.h"
#include "quitter/usecase/settings/quit_data/edit_quitter_data_screen.h"
#include "quitter/usecase/settings/setup_settings.h"

namespace {

// The four services are looked up anew for each page, so a page opened after the registry changed
// gets the current ones.
QWidget* accountDetailsScreen() {
  return new AccountDetailsScreen(getIt<UpdateUserUseCase>(), getIt<SaveNameUseCase>(),
                                  getIt<ChangePasswordUseCase>(), getIt<CanChangeNickApiCall>());
}

// The use case and its API call are created for this page alone; only the client and the time
// provider come from the registry.
QWidget* downloadPersonalDataScreen() {
  return new DownloadPersonalDataScreen(std::make_shared<DownloadPersonalDataUseCase>(
      std::make_shared<DownloadPersonalDataApiCall>(getIt<VelmoraApiClient>()),
      getIt<TimeProvider>()));
}

QWidget* manageDevicesScreen() {
  return new ManageDevicesScreen(getIt<LoadActiveSessionsUseCase>(),
                                 getIt<LogoutSessionByIdUseCase>(),
                                 getIt<LogoutAllSessionsExceptCurrentOneUseCase>());
}

// The editor needs stored quit data: without them the route closes at once.
QWidget* editQuitterDataScreen() {
  // Read when the page is built, so the editor starts from the record current at that moment.
  const std::optional<Quitter>& quitter = currentQuitter();
  if (!quitter) return new AutoPopScreen();
  return new EditQuitterDataScreen(*quitter);
}

// A picture as a member would share it: the gallery has no rendered card at hand.
QWidget* sharedWidgetPreviewSample() {
  QImage picture(1000, 1000, QImage::Format_ARGB32);
  // A new QImage has undefined pixels, so the whole square is filled before anything is drawn on
  // it.
  picture.fill(QColor(0x2E, 0x7D, 0x5B));
  QPainter painter(&picture);
  painter.setPen(Qt::white);
  QFont font = painter.font();
  font.setPixelSize(220);
  font.setBold(true);
  painter.setFont(font);
  // The number is centred at y = 180 + 400 / 2 = 380 and the line below it at 560 + 200 / 2 = 660.
  // The two rectangles overlap by 20 pixels, but the centred texts stay apart.
  painter.drawText(QRect(0, 180, 1000, 400), Qt::AlignCenter, QStringLiteral("61"));
  font.setPixelSize(90);
  font.setBold(false);
  // The painter holds its own copy of the font, so the changed size and weight take effect only
  // once set again.
  painter.setFont(font);
  painter.drawText(QRect(0, 560, 1000, 200), Qt::AlignCenter, QStringLiteral("🚭 ✓"));
  // Painting has to end before the image is saved.
  painter.end();
  // The name is fixed, so opening the sample again overwrites the earlier picture instead of
  // adding another.
  const QString path = QDir::temp().filePath(QStringLiteral("velmora-gallery-shared-picture.png"));
  picture.save(path);
  return SharedWidgetPreviewScreen::sharing(path, QStringLiteral("#Velmora"));
}

}  // namespace

FeatureRegistration settingsRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("settings");
  registration.setUp = setupSettings;
  registration.deferredChores = {
      {std::chrono::seconds(5), "empty cloud backup", []() -> QCoro::Task<> {
         // The use case is a local of the coroutine, so it stays alive until the awaited launch
         // has finished. The lambda captures nothing and leaves the coroutine independent of the
         // closure.
         const FillEmptyCloudBackupUseCase fill(
             getIt<SessionProvider>(),
             std::make_shared<LoadPrivateProfileApiCall>(getIt<VelmoraApiClient>()));
         co_await fill.launch();
       }}};
  // The payload is not consulted: a new login leads to the device list whatever it carries. The
  // route is the settings path followed by the "/devices" path, both listed among the screens
  // below.
  registration.notificationKinds = {{PushPayloadTypes::kNewLogin, [](const Payload&) {
                                       return QStringLiteral("/settings/devices");
                                     }}};
  // Each row gives a screen's name, its paths, a builder that receives the route's arguments, and
  // a builder without arguments or an empty one. A page that needs services or data uses one
  // helper for both builders, so the two ways of opening it cannot drift apart. The shared picture
  // preview differs: its second builder makes a sample.
  registration.screens = {
      {ScreenNames::kSettings,
       {"/settings"},
       [](const QVariantMap&) { return new SettingsScreen(); },
       {}},
      {ScreenNames::kEditQuitterData,
       {},
       [](const QVariantMap&) { return editQuitterDataScreen(); },
       editQuitterDataScreen},
      {ScreenNames::kAccountDetails,
       {},
       [](const QVariantMap&) { return accountDetailsScreen(); },
       accountDetailsScreen},
      {ScreenNames::kAdvancedSettings,
       {},
       [](const QVariantMap&) { return new AdvancedSettingsScreen; },
       {}},
      {ScreenNames::kDownloadPersonalData,
       {},
       [](const QVariantMap&) { return downloadPersonalDataScreen(); },
       downloadPersonalDataScreen},
      {ScreenNames::kManageDataTracking,
       {},
       [](const QVariantMap&) { return new ManageDataTrackingScreen; },
       {}},
      {ScreenNames::kManageDevices,
       {"/devices"},
       [](const QVariantMap&) { return manageDevicesScreen(); },
       manageDevicesScreen},
      {ScreenNames::kCloudBackup,
       {},
       [](const QVariantMap&) { return new CloudBackupScreen(); },
       {}},
      {ScreenNames::kSocialNetworks,
       {},
       [](const QVariantMap&) { return new SocialNetworksScreen; },
       {}},
      {ScreenNames::kAndroidWidgets,
       {},
       [](const QVariantMap&) { return new AndroidWidgetsScreen; },
       {}},
      {ScreenNames::kIosWidgets, {}, [](const QVariantMap&) { return new IosWidgetsScreen; }, {}},
      {ScreenNames::kAppleWatchComplications,
       {},
       [](const QVariantMap&) { return new AppleWatchComplicationsScreen; },
       {}},
      {ScreenNames::kSharedWidgetPreview,
       {},
       [](const QVariantMap& arguments) {
         // The only screen here that reads its arguments. A missing key yields an empty string,
         // not an error, so whoever opens the route must supply both.
         return SharedWidgetPreviewScreen::sharing(arguments.value("imagePath").toString(),
                                                   arguments.value("text").toString());
       },
       sharedWidgetPreviewSample},
  };
  // Each entry opens its dialog or page over the given widget. The opening is a coroutine, so it
  // is started detached, with a message naming what failed.
  registration.galleryDialogs = {
      {"ChangePasswordDialog",
       [](QWidget* over) {
         runDetached(ChangePasswordDialog::show(over, getIt<ChangePasswordUseCase>()),
                     "The password dialog failed");
       }},
      {"AboutAppScreen",
       [](QWidget* over) {
         runDetached(AppNavigator(over).push(new AboutAppScreen(QStringLiteral("1.0.0"))),
                     "The about page failed");
       }},
      {DeveloperActionNames::kOptionsBottomSheet,
       [](QWidget* over) {
         // The callback ignores the choice, so trying the sheet from the gallery changes no
         // setting.
         runDetached(showOptionsBottomSheet(over, QStringLiteral("Theme"),
                                            {{QStringLiteral("System"), QStringLiteral("System")},
                                             {QStringLiteral("Light"), QStringLiteral("Light")},
                                             {QStringLiteral("Dark"), QStringLiteral("Dark")}},
                                            QStringLiteral("System"), [](const QVariant&) {}),
                     "The options sheet failed");
       }},
      {"OptionsBottomSheet_language", [](QWidget* over) {
         // Texts come from the widget underneath, so the title and options follow its language.
         // Here too the choice is dropped, and the app's language stays as it was.
         const AppLocalizations& texts = appTexts(over);
         runDetached(showOptionsBottomSheet(
                         over, texts.advanced_settings_language(),
                         AdvancedSettingsScreen::languageOptions(texts, {"en", {}, {}}),
                         QStringLiteral("hi"), [](const QVariant&) {}),
                     "The language sheet failed");
       }},
  };
  return registration;
}
