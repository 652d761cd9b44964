#include "quitter/usecase/community/community_registration.h"

#include "platform/service_registry.h"
#include "quitter/push/unseen_mentions_database.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/community/setup_community.h"

FeatureRegistration communityRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("community");
  registration.setUp = setupCommunity;
  registration.startUpLoads = {
      {"UnseenMentionsDatabase", [] { return getIt<UnseenMentionsDatabase>()->load(); }},
  };
  // Declared ahead of the feature: placeholder pages until it builds them.
  registration.screens = {
      {ScreenNames::kCommunity,
       {"/communityChat", "/communityMentions", "/communityBuddies"},
       {},
       {}},
      {ScreenNames::kCommunityRules, {}, {}, {}},
      {ScreenNames::kReportMessage, {}, {}, {}},
      {ScreenNames::kReportSubmitted, {}, {}, {}},
      {ScreenNames::kReportedMessages, {"/reports"}, {}, {}},
      {ScreenNames::kReportedUserBanned, {"/reportedUserBanned"}, {}, {}},
      {ScreenNames::kUserBanned, {"/userBanned"}, {}, {}},
      {ScreenNames::kUserUnbanned, {"/userUnbanned"}, {}, {}},
      {ScreenNames::kMutedUsers, {}, {}, {}},
      {ScreenNames::kAdminUserProfile, {"/reports/detail"}, {}, {}},
      {ScreenNames::kAdvancedAdminDashboard, {}, {}, {}},
  };
  return registration;
}
