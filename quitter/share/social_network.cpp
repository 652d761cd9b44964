/*
 * Maps each network to a fixed name in a switch without a default, so that compilers can warn when
 * a new enum value has no case.
 */
#include "quitter/share/social_network.h"

QString socialNetworkName(SocialNetwork network) {
  switch (network) {
    case SocialNetwork::x: return QStringLiteral("x");
    case SocialNetwork::instagram: return QStringLiteral("instagram");
    case SocialNetwork::facebook: return QStringLiteral("facebook");
    case SocialNetwork::tiktok: return QStringLiteral("tiktok");
    case SocialNetwork::generic: return QStringLiteral("generic");
  }
  // Reached only with a value outside the enumerators.
  return QStringLiteral("generic");
}
