/*
 * Translates the host's texts into enums by exact, case-sensitive match.
 */
#include "quitter/usecase/heart_recovery/data/rhr_status.h"

namespace RhrStatus {

// An empty or unknown reply counts as unavailable.
RhrProviderAvailability availabilityFrom(const QString& reply) {
  if (reply == QLatin1String("available")) return RhrProviderAvailability::available;
  if (reply == QLatin1String("update-required")) return RhrProviderAvailability::updateRequired;
  return RhrProviderAvailability::unavailable;
}

// Unknown text becomes notDetermined here, not unavailable, so the two states stay distinct.
RhrAuthorizationStatus authorizationFrom(const QString& reply) {
  if (reply == QLatin1String("authorized")) return RhrAuthorizationStatus::authorized;
  if (reply == QLatin1String("unavailable")) return RhrAuthorizationStatus::unavailable;
  return RhrAuthorizationStatus::notDetermined;
}

// Without a match there is no change to report, so callers must check the result.
std::optional<RhrDataChange> changeFrom(const QString& event) {
  if (event == QLatin1String("data-changed")) return RhrDataChange::dataChanged;
  if (event == QLatin1String("authorization-changed")) return RhrDataChange::authorizationChanged;
  return std::nullopt;
}

}  // namespace RhrStatus
