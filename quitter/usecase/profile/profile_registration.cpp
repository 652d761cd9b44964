/*
 * Builds the feature's registration: its name, set-up function, screens and one gallery dialog. A
 * screen entry holds the screen's name, its paths, a creator that takes the route's arguments and,
 * for the public profile, a second creator that needs none and shows a sample. Arguments arrive as
 * a QVariantMap, so a missing one turns into an empty or zero value and not into an error.
 */
#include "quitter/usecase/profile/profile_registration.h"

#include "quitter/infrastructure/developer_action_names.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/profile/profile_gallery_samples.h"
#include "quitter/usecase/profile/setup_profile.h"
#include "quitter/usecase/profile/ui/account/user_banned_screen.h"
#include "quitter/usecase/profile/ui/account/user_email_validated_screen.h"
#include "quitter/usecase/profile/ui/account/user_unbanned_screen.h"
#include "quitter/usecase/profile/ui/avatar/avatar_picker.h"
#include "quitter/usecase/profile/ui/avatar/public_user_profile_picture_screen.h"
#include "quitter/usecase/profile/ui/edit/edit_profile_screen.h"
#include "quitter/usecase/profile/ui/my_profile/my_profile_screen.h"
#include "quitter/usecase/profile/ui/public_profile/public_user_profile_screen.h"

namespace {

// Serves both the routed screen and the gallery sample, which differ in the use case handed over.
// A missing nick becomes an empty string, a missing or non-numeric heroTag becomes 0.
PublicUserProfileScreen* publicUserProfileScreen(
    const QVariantMap& arguments, std::shared_ptr<PublicUserProfileUseCase> useCase = {}) {
  PublicUserProfileScreen::Arguments given;
  given.useCase = std::move(useCase);
  given.nick = arguments.value("nick").toString();
  given.heroTag = arguments.value("heroTag").toInt();
  // Set only when the key is present, so a route without an avatar keeps the default of Arguments,
  // distinct from an avatar given as empty text.
  if (arguments.contains("avatar")) given.avatar = arguments.value("avatar").toString();
  // Any other source text, or none, leaves the default source in place.
  if (arguments.value("source").toString() == QLatin1String("mutedUsersList")) {
    given.source = PublicUserProfileSource::mutedUsersList;
  }
  // Created without a parent here, so the caller has to take ownership.
  return new PublicUserProfileScreen(given);
}

}  // namespace

FeatureRegistration profileRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("profile");
  // Stored and not called; running the set-up is up to whoever consumes the registration.
  registration.setUp = setupProfile;
  registration.screens = {
      {ScreenNames::kPublicUserProfile,
       {"/userProfile"},
       [](const QVariantMap& arguments) -> QWidget* { return publicUserProfileScreen(arguments); },
       []() -> QWidget* {
         // The argument is evaluated before the screen is created, so the cache already holds the
         // member when the screen asks for it.
         return publicUserProfileScreen({{"nick", GalleryPublicUserProfileUseCase::holdSampleMember()}},
                                        std::make_shared<GalleryPublicUserProfileUseCase>());
       }},
      {ScreenNames::kPublicUserProfilePicture,
       {},
       [](const QVariantMap& arguments) -> QWidget* {
         return new PublicUserProfilePictureScreen(arguments.value("avatar").toString());
       },
       {}},
      {ScreenNames::kMyProfile,
       {},
       [](const QVariantMap& arguments) -> QWidget* {
         // Only the exact text "community" selects that origin; a missing or different value means
         // home.
         return new MyProfileScreen(arguments.value("comingFrom").toString() == "community"
                                        ? ComingFrom::community
                                        : ComingFrom::home);
       },
       {}},
      {ScreenNames::kEditProfile,
       {},
       [](const QVariantMap& arguments) -> QWidget* {
         return new EditProfileScreen(arguments.value("heroTag").toInt());
       },
       {}},
      {ScreenNames::kUserEmailValidated,
       {"/emailValidated"},
       [](const QVariantMap&) -> QWidget* { return new UserEmailValidatedScreen; },
       {}},
      {ScreenNames::kUserBanned,
       {"/userBanned"},
       [](const QVariantMap&) -> QWidget* { return new UserBannedScreen; },
       {}},
      {ScreenNames::kUserUnbanned,
       {"/userUnbanned"},
       [](const QVariantMap&) -> QWidget* { return new UserUnbannedScreen; },
       {}},
  };
  // Both callbacks given to the picker are empty, so this entry does nothing of its own in
  // response to a choice.
  registration.galleryDialogs = {
      {DeveloperActionNames::kAvatarPicker,
       [](QWidget* over) { AvatarPicker(over, [] {}, [] {}).show(); }}};
  return registration;
}
