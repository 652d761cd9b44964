/*
 * Maps each health store to a readable name and a fixed identifier.
 */
#include "quitter/usecase/heart_recovery/data/rhr_provider.h"

namespace RhrProviders {

// Whatever is not appleHealth takes the Health Connect text, so a new provider needs its own
// branch in both functions.
QString displayName(RhrProvider provider) {
  return provider == RhrProvider::appleHealth ? QStringLiteral("Apple Health")
                                              : QStringLiteral("Health Connect");
}

QString identifier(RhrProvider provider) {
  return provider == RhrProvider::appleHealth ? QStringLiteral("apple_health")
                                              : QStringLiteral("health_connect");
}

}  // namespace RhrProviders
