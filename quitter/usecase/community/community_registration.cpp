#include "quitter/usecase/community/community_registration.h"

#include "platform/service_registry.h"
#include "quitter/notifications/payload.h"
#include "quitter/push/push_payload_types.h"
#include "quitter/push/unseen_mentions_database.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/community/api/selected_language_database.h"
#include "quitter/usecase/community/nick_suggestion_database.h"
#include "quitter/usecase/community/setup_community.h"

namespace {

// The reminder of mentions missed while away, which the mentions feature schedules.
constexpr const char* kMissingMentionsType = "missingMentions";

QString reportedUserBannedRoute(const Payload& payload) {
  QString route = "/reportedUserBanned?nick=" + Payload::queryValue(payload.nick);
  if (payload.extra) route += "&extra=" + Payload::queryValue(payload.extra);
  return route;
}

}  // namespace

FeatureRegistration communityRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("community");
  registration.setUp = setupCommunity;
  registration.startUpLoads = {
      {"UnseenMentionsDatabase", [] { return getIt<UnseenMentionsDatabase>()->load(); }},
      {"SelectedLanguageDatabase", [] { return getIt<SelectedLanguageDatabase>()->fetchLanguage(); }},
  };
  registration.startUpChores = {
      {"NickSuggestionDatabase", [] { return getIt<NickSuggestionDatabase>()->init(); }}};
  registration.notificationKinds = {
      {PushPayloadTypes::kMention,
       [](const Payload& payload) {
         return "/communityMentions?id=" + Payload::queryValue(payload.id);
       }},
      {kMissingMentionsType, [](const Payload&) { return QStringLiteral("/communityMentions"); }},
      {PushPayloadTypes::kUserBanned, [](const Payload&) { return QStringLiteral("/userBanned"); }},
      {PushPayloadTypes::kUserUnbanned,
       [](const Payload&) { return QStringLiteral("/userUnbanned"); }},
      {PushPayloadTypes::kReportedUserBanned, reportedUserBannedRoute},
  };
  // Declared ahead of the feature: placeholder pages until it builds them.
  registration.screens = {
      {ScreenNames::kCommunity,
       {"/communityChat", "/communityMentions", "/communityBuddies"},
       {},
       {}},
      {ScreenNames::kCommunityRules, {}, {}, {}},
  };
  return registration;
}
