#pragma once

#include <QString>
#include <array>
#include <optional>

// The cards of the home screen; declaration order is the default order.
enum class HomeScreenItem { community, liveSessions, achievements, health, course, cravings };

namespace HomeScreenItems {
// Every item in declaration order.
inline constexpr std::array<HomeScreenItem, 6> kAll = {
    HomeScreenItem::community, HomeScreenItem::liveSessions, HomeScreenItem::achievements,
    HomeScreenItem::health,    HomeScreenItem::course,       HomeScreenItem::cravings};

// The stored name of an item ("liveSessions").
QString name(HomeScreenItem item);
// The item of a stored name; none for a name no item has.
std::optional<HomeScreenItem> fromName(const QString& name);
}  // namespace HomeScreenItems
