/*
 * Builds the record through which the moderation joins the app: its name, its set-up function and
 * its screens. Each screen entry holds a name, a list of paths, a creator that takes the route's
 * arguments, and a function without arguments that makes a sample for the gallery. Creators look
 * their services up in the registry when they run, not when the record is built. The record can
 * therefore be built early, but the services must be registered before a screen that needs them is
 * created.
 */
#include "quitter/usecase/moderation/moderation_registration.h"

#include <QVariantMap>

#include "common/infrastructure/http/velmora_api_client.h"
#include "platform/service_registry.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/community/api/muted_users_database.h"
#include "quitter/usecase/moderation/moderation_gallery_samples.h"
#include "quitter/usecase/moderation/queue/dismiss_reported_message_use_case.h"
#include "quitter/usecase/moderation/queue/reported_messages_screen.h"
#include "quitter/usecase/moderation/queue/reported_messages_use_case.h"
#include "quitter/usecase/moderation/report/muted_users_screen.h"
#include "quitter/usecase/moderation/report/report_message_screen.h"
#include "quitter/usecase/moderation/report/report_message_use_case.h"
#include "quitter/usecase/moderation/report/report_submitted_screen.h"
#include "quitter/usecase/moderation/report/reported_user_banned_screen.h"
#include "quitter/usecase/moderation/setup_moderation.h"
#include "quitter/usecase/moderation/dashboard/advanced_admin_dashboard_screen.h"
#include "quitter/usecase/moderation/user/admin_user_profile_screen.h"
#include "quitter/usecase/moderation/user/admin_user_requests.h"

namespace {

// A missing key gives an invalid QVariant, whose text is empty, so absent and empty arguments both
// come back as none.
std::optional<QString> textArgument(const QVariantMap& arguments, const QString& key) {
  const QString value = arguments.value(key).toString();
  if (value.isEmpty()) return std::nullopt;
  return value;
}

// "nick", "id" (the message id) and "text" (the message as shown).
QWidget* makeReportMessageScreen(const QVariantMap& arguments) {
  // The id may come as a number or as text, and toLongLong reads "9007199254740993" without
  // passing through a double. A missing or unreadable id becomes 0.
  return new ReportMessageScreen(arguments.value("nick").toString(),
                                 arguments.value("id").toLongLong(),
                                 arguments.value("text").toString(),
                                 getIt<ReportMessageUseCase>());
}

}  // namespace

FeatureRegistration moderationRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("moderation");
  // Only stored here, not called: building the registration registers no services.
  registration.setUp = setupModeration;
  registration.screens = {
      {ScreenNames::kReportMessage, {}, makeReportMessageScreen,
       ModerationGallerySamples::reportMessage},
      {ScreenNames::kReportSubmitted, {},
       [](const QVariantMap& arguments) {
         // The nick is passed on as plain text, so a missing one reaches the screen as an empty
         // string.
         return new ReportSubmittedScreen(arguments.value("nick").toString());
       },
       [] { return new ReportSubmittedScreen(QStringLiteral("lynx")); }},
      {ScreenNames::kMutedUsers, {},
       [](const QVariantMap&) { return new MutedUsersScreen(getIt<MutedUsersDatabase>()); },
       ModerationGallerySamples::mutedUsers},
      {ScreenNames::kReportedUserBanned, {"/reportedUserBanned"},
       [](const QVariantMap& arguments) {
         // Both arguments go through textArgument, because this screen takes optional values: an
         // empty nick has to arrive as none, not as a name of no letters.
         return new ReportedUserBannedScreen(textArgument(arguments, "nick"),
                                             textArgument(arguments, "extra"));
       },
       [] { return new ReportedUserBannedScreen(QStringLiteral("lynx"), std::nullopt); }},
      {ScreenNames::kReportedMessages, {"/reports"},
       [](const QVariantMap&) {
         // The inner braces pack both use cases into one constructor argument, so their order
         // matters.
         return new ReportedMessagesScreen(
             {getIt<ReportedMessagesUseCase>(), getIt<DismissReportedMessageUseCase>()});
       },
       ModerationGallerySamples::reportedMessages},
      {ScreenNames::kAdminUserProfile, {"/reports/detail"},
       [](const QVariantMap& arguments) {
         // The tab travels as a name and tabNamed turns it into the screen's own value;
         // "moderationHistory", for example, opens the tab at index 2.
         return new AdminUserProfileScreen(
             arguments.value("nick").toString(),
             AdminUserProfileScreen::tabNamed(arguments.value("tab").toString()),
             getIt<AdminUserRequests>());
       },
       ModerationGallerySamples::adminUserProfile},
      {ScreenNames::kAdvancedAdminDashboard, {},
       [](const QVariantMap&) {
         // The gallery's version below asks the registry for the same client, so it too needs
         // VelmoraApiClient registered.
         return new AdvancedAdminDashboardScreen(getIt<VelmoraApiClient>());
       },
       [] { return new AdvancedAdminDashboardScreen(getIt<VelmoraApiClient>()); }},
  };
  return registration;
}
