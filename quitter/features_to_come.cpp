#include "quitter/features_to_come.h"

#include "quitter/notifications/payload.h"
#include "quitter/push/push_payload_types.h"
#include "quitter/router/screen_names.h"

using namespace ScreenNames;

namespace {

FeatureRegistration toCome(const QString& feature, std::vector<ScreenRegistration> screens = {}) {
  FeatureRegistration registration;
  registration.feature = feature;
  registration.screens = std::move(screens);
  return registration;
}

}  // namespace

std::vector<FeatureRegistration> featuresToCome() {
  FeatureRegistration buddies =
      toCome(QStringLiteral("buddies"), {{kBuddiesRequests, {"/buddiesRequests"}, {}, {}}});
  buddies.startUpLoads = {{"UnseenBuddiesInvitationsCounterDatabase", {}}};
  buddies.notificationKinds = {
      {PushPayloadTypes::kBuddyNewInvitation,
       [](const Payload&) { return QStringLiteral("/communityBuddies/buddiesRequests"); }},
      {PushPayloadTypes::kBuddyInvitationAccepted, [](const Payload& payload) {
         return "/communityBuddies/userProfile?nick=" + Payload::queryValue(payload.nick);
       }}};

  return {
      std::move(buddies),
      toCome(QStringLiteral("profile"), {{kMyProfile, {}, {}, {}},
                                         {kEditProfile, {}, {}, {}},
                                         {kPublicUserProfile, {"/userProfile"}, {}, {}},
                                         {kPublicUserProfilePicture, {}, {}, {}}}),
      toCome(QStringLiteral("debug"), {{kDebugDrawer, {}, {}, {}}}),
  };
}
