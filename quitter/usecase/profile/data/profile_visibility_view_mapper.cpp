/*
 * Picks the localized title and body of a visibility through two parallel switches, so a new
 * enumerator needs a case in both. Neither switch has a default label, which lets the compiler
 * warn about a case that was forgotten.
 */
#include "quitter/usecase/profile/data/profile_visibility_view_mapper.h"

#include "common/generated/app_localizations.h"

QString ProfileVisibilityViewMapper::title(const AppLocalizations& texts,
                                           ProfileVisibility visibility) {
  switch (visibility) {
    case ProfileVisibility::private_: return texts.user_profile_visibility_private_title();
    case ProfileVisibility::public_: return texts.user_profile_visibility_public_title();
    case ProfileVisibility::buddies: return texts.user_profile_visibility_buddies_title();
  }
  // Only a value outside the enumerators gets here; it yields a null string, as in body().
  return {};
}

QString ProfileVisibilityViewMapper::body(const AppLocalizations& texts,
                                          ProfileVisibility visibility) {
  switch (visibility) {
    case ProfileVisibility::private_: return texts.user_profile_visibility_private_body();
    case ProfileVisibility::public_: return texts.user_profile_visibility_public_body();
    case ProfileVisibility::buddies: return texts.user_profile_visibility_buddies_body();
  }
  return {};
}
