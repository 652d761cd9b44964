/*
 * Turns card items into their stored names and back. fromName compares its text with name() for
 * each item of kAll, so the names are written down only once.
 */
#include "quitter/usecase/home/home_screen_item.h"

namespace HomeScreenItems {

QString name(HomeScreenItem item) {
  switch (item) {
    case HomeScreenItem::community: return QStringLiteral("community");
    case HomeScreenItem::liveSessions: return QStringLiteral("liveSessions");
    case HomeScreenItem::achievements: return QStringLiteral("achievements");
    case HomeScreenItem::health: return QStringLiteral("health");
    case HomeScreenItem::course: return QStringLiteral("course");
    case HomeScreenItem::cravings: return QStringLiteral("cravings");
  }
  // Reached only by a value outside the enum.
  return {};
}

std::optional<HomeScreenItem> fromName(const QString& name) {
  for (HomeScreenItem item : kAll) {
    // Qualified, because the parameter hides the function.
    if (HomeScreenItems::name(item) == name) return item;
  }
  return std::nullopt;
}

}  // namespace HomeScreenItems
