/*
 * Translates between the enum and the back end's words in both directions. The two functions must
 * list the same pairs, or a value that was sent could not be read back.
 */
#include "quitter/usecase/profile/data/profile_visibility_api_mapper.h"

#include <stdexcept>

QString ProfileVisibilityApiMapper::toApiValue(ProfileVisibility visibility) {
  switch (visibility) {
    case ProfileVisibility::private_: return QStringLiteral("private");
    case ProfileVisibility::public_: return QStringLiteral("public");
    case ProfileVisibility::buddies: return QStringLiteral("buddies");
  }
  // Reached only by a value outside the three enumerators, such as a cast integer; it is sent as
  // private.
  return QStringLiteral("private");
}

ProfileVisibility ProfileVisibilityApiMapper::fromApiValue(const QString& text) {
  if (text == QLatin1String("private")) return ProfileVisibility::private_;
  if (text == QLatin1String("public")) return ProfileVisibility::public_;
  if (text == QLatin1String("buddies")) return ProfileVisibility::buddies;
  throw std::invalid_argument("Unknown profile visibility api value: " + text.toStdString());
}
