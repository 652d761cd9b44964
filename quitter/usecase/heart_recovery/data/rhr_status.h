#pragma once

#include <QString>
#include <optional>

// What the host says of the health store and of the app's access to it.
enum class RhrProviderAvailability { available, updateRequired, unavailable };
enum class RhrAuthorizationStatus { notDetermined, authorized, unavailable };
enum class RhrDataChange { dataChanged, authorizationChanged };

namespace RhrStatus {
// The host's reply texts; anything unknown (or no reply) takes the cautious value.
RhrProviderAvailability availabilityFrom(const QString& reply);
RhrAuthorizationStatus authorizationFrom(const QString& reply);
// None for an event text nobody knows.
std::optional<RhrDataChange> changeFrom(const QString& event);
}  // namespace RhrStatus
