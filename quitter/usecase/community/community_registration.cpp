/*
 * Gathers what the community offers the app into one registration: set-up, start-up work,
 * notification routes, screens and gallery dialogs. The entries are mostly callables, so services
 * are looked up and widgets are built when an entry is invoked, not while the registration is
 * assembled. Mention notifications lead to a route that the community screen also lists, and the
 * id in that route has the same key that the screen's factory reads.
 */
#include "quitter/usecase/community/community_registration.h"

#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/notifications/payload.h"
#include "quitter/push/push_payload_types.h"
#include "quitter/push/unseen_mentions_database.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/community/api/selected_language_database.h"
#include "quitter/usecase/community/local_missing_mentions_notification_scheduler.h"
#include "quitter/usecase/community/nick_suggestion_database.h"
#include "quitter/usecase/community/setup_community.h"
#include "quitter/usecase/community/ui/account_banned_dialog.h"
#include "quitter/usecase/community/ui/change_nick_dialog.h"
#include "quitter/usecase/community/ui/choose_nick_screen.h"
#include "quitter/usecase/community/ui/community_gallery_samples.h"
#include "quitter/usecase/community/ui/community_rules_screen.h"
#include "quitter/usecase/community/ui/community_screen.h"
#include "quitter/usecase/community/ui/mention_notification_prompt.h"
#include "quitter/usecase/community/ui/message_options_bottom_sheet.h"
#include "quitter/usecase/community/ui/select_language_bottom_sheet.h"

namespace {

// The nick is part of every such route, while the extra value is appended only when it is set,
// giving the shape "?nick=N" or "?nick=N&extra=E".
QString reportedUserBannedRoute(const Payload& payload) {
  QString route = "/reportedUserBanned?nick=" + Payload::queryValue(payload.nick);
  if (payload.extra) route += "&extra=" + Payload::queryValue(payload.extra);
  return route;
}

// The match is exact and case-sensitive. A missing or unknown tab gives no value, which leaves the
// choice of tab to the screen.
std::optional<CommunityScreenType> communityTabArgument(const QVariantMap& arguments) {
  const QString tab = arguments.value("tab").toString();
  if (tab == "mentions") return CommunityScreenType::mentions;
  if (tab == "buddies") return CommunityScreenType::buddies;
  if (tab == "chat") return CommunityScreenType::chat;
  return std::nullopt;
}

QWidget* createCommunityScreen(const QVariantMap& arguments) {
  // A missing id converts to an empty string, so absent and empty ids both mean that no room was
  // asked for.
  const QString room = arguments.value("id").toString();
  return new CommunityScreen(room.isEmpty() ? std::nullopt : std::optional<QString>(room),
                             communityTabArgument(arguments));
}

}  // namespace

FeatureRegistration communityRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("community");
  registration.setUp = setupCommunity;
  // The lookups sit inside the lambdas, so the databases need to be registered only by the time
  // the loads run.
  registration.startUpLoads = {
      {"UnseenMentionsDatabase", [] { return getIt<UnseenMentionsDatabase>()->load(); }},
      {"SelectedLanguageDatabase", [] { return getIt<SelectedLanguageDatabase>()->fetchLanguage(); }},
  };
  registration.startUpChores = {
      {"NickSuggestionDatabase", [] { return getIt<NickSuggestionDatabase>()->init(); }}};
  // Maps each payload type to a function that builds its route. A pushed mention carries its id
  // along; the local reminder ignores its payload and opens the same route without an id.
  registration.notificationKinds = {
      {PushPayloadTypes::kMention,
       [](const Payload& payload) {
         return "/communityMentions?id=" + Payload::queryValue(payload.id);
       }},
      {LocalMissingMentionsNotificationScheduler::kPayloadType,
       [](const Payload&) { return QStringLiteral("/communityMentions"); }},
      {PushPayloadTypes::kUserBanned, [](const Payload&) { return QStringLiteral("/userBanned"); }},
      {PushPayloadTypes::kUserUnbanned,
       [](const Payload&) { return QStringLiteral("/userUnbanned"); }},
      {PushPayloadTypes::kReportedUserBanned, reportedUserBannedRoute},
  };
  // The fields are positional: screen name, routes, factory, gallery sample. The rules and nick
  // screens list no routes of their own, and the nick screen's empty last field means it brings no
  // sample.
  registration.screens = {
      {ScreenNames::kCommunity,
       {"/communityChat", "/communityMentions", "/communityBuddies"},
       createCommunityScreen,
       CommunityGallerySamples::communityScreen},
      {ScreenNames::kCommunityRules,
       {},
       [](const QVariantMap&) { return new CommunityRulesScreen(false); },
       [] { return new CommunityRulesScreen(true); }},
      {ScreenNames::kChooseNick, {}, [](const QVariantMap&) { return new ChooseNickScreen; }, {}},
  };
  // The dialogs open with fixed sample values. Those whose show call yields a task are passed to
  // runDetached with a failure text, because these callbacks return nothing that could be awaited.
  registration.galleryDialogs = {
      {"ChangeNickDialog",
       [](QWidget* over) {
         runDetached(ChangeNickDialog::show(over, QStringLiteral("sam_quits")),
                     "The change-nick dialog failed");
       }},
      {"SelectLanguageBottomSheet",
       [](QWidget* over) {
         runDetached(SelectLanguageBottomSheet::show(over), "The room sheet failed");
       }},
      {"MessageOptionsBottomSheet",
       [](QWidget* over) {
         MessageOptionsBottomSheet::show(over, QStringLiteral("moss"), 42,
                                         QStringLiteral("Anyone up for a walk?"));
       }},
      {"MentionNotificationPromptDialog",
       [](QWidget* over) {
         runDetached(MentionNotificationPrompt::showDialog(over, QStringLiteral("moss")),
                     "The mention prompt failed");
       }},
      {"AccountBannedDialog",
       [](QWidget* over) {
         runDetached(AccountBannedDialog::show(over), "The banned dialog failed");
       }},
  };
  return registration;
}
