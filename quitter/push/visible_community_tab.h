#pragma once

#include <QString>
#include <functional>
#include <optional>

// The community screen's tabs, in their order (their indexes 0, 1, 2).
enum class CommunityScreenType { chat, mentions, buddies };

// Which tab of a community screen is showing (none while no community screen exists) and the
// chat's selected room: a mention push for the room on screen leaves the unseen count alone.
// One in the registry; the community screen keeps `tab`, the community gives the room.
class VisibleCommunityTab {
 public:
  std::optional<CommunityScreenType> tab;
  // The selected room's code, none before a room is known.
  std::function<std::optional<QString>()> selectedRoomCode;

  bool chatTabShowsRoom(const QString& languageCode) const {
    if (tab != CommunityScreenType::chat || !selectedRoomCode) return false;
    return selectedRoomCode() == languageCode;
  }
};
