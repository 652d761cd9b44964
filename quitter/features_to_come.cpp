#include "quitter/features_to_come.h"

#include "quitter/router/screen_names.h"

using namespace ScreenNames;

namespace {

FeatureRegistration toCome(const QString& feature, std::vector<ScreenRegistration> screens,
                           std::vector<StartUpStep> loads = {}) {
  FeatureRegistration registration;
  registration.feature = feature;
  registration.screens = std::move(screens);
  registration.startUpLoads = std::move(loads);
  return registration;
}

}  // namespace

std::vector<FeatureRegistration> featuresToCome() {
  return {
      toCome(QStringLiteral("onboarding"), {{kWelcome, {"/"}, {}, {}},
                                            {kOnboarding, {"/start"}, {}, {}},
                                            {kEditQuitterData, {}, {}, {}}}),
      toCome(QStringLiteral("cravings"), {{kCravings, {}, {}, {}},
                                          {kCalmBreatheIntro, {}, {}, {}},
                                          {kCalmBreatheExercise, {}, {}, {}},
                                          {kQuitLines, {}, {}, {}},
                                          {kTipsOfTheDayList, {}, {}, {}},
                                          {kTipOfTheDayDetail, {}, {}, {}},
                                          {kSsbForm, {}, {}, {}}}),
      toCome(QStringLiteral("buddies"), {{kBuddiesRequests, {"/buddiesRequests"}, {}, {}}},
             {{"UnseenBuddiesInvitationsCounterDatabase", {}}}),
      toCome(QStringLiteral("profile"), {{kMyProfile, {}, {}, {}},
                                         {kEditProfile, {}, {}, {}},
                                         {kPublicUserProfile, {"/userProfile"}, {}, {}},
                                         {kPublicUserProfilePicture, {}, {}, {}}}),
      toCome(QStringLiteral("appstore_rating"), {}, {{"AppRatingDatabase", {}}}),
      toCome(QStringLiteral("debug"), {{kDebugDrawer, {}, {}, {}}}),
  };
}
