#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Tells whether a nick holds a privileged role in the interface. The nick lists are build
// settings (VELMORA_CHAT_ADMIN_NICKS, VELMORA_DEBUG_SCREEN_NICKS, VELMORA_GOD_NICKS,
// VELMORA_STAFF_NICKS: comma-separated), compared in lower case; the environment's
// VELMORA_DEBUG_SCREEN_NICKS, when set, replaces the build's developer list. Holds no state;
// make one wherever needed.
class SuperUsersDatabase {
 public:
  static constexpr const char* kDebugScreenVariable = "VELMORA_DEBUG_SCREEN_NICKS";

  struct Lists {
    QStringList chatAdmins;
    QStringList debugScreen;
    QStringList gods;
    QStringList staff;
  };

  // The lists of this build.
  SuperUsersDatabase();
  explicit SuperUsersDatabase(Lists lists);

  // False for an absent nick.
  bool isChatAdmin(const std::optional<QString>& nick) const;
  bool shouldShowDebugScreen(const std::optional<QString>& nick) const;
  // Sees the internal diagnostics of chat messages.
  bool isGod(const std::optional<QString>& nick) const;
  // Every "@" is dropped first when the nick starts with one.
  bool isStaffMember(const QString& nick) const;
  bool shouldShowStaffTick(const QString& nick) const;

 private:
  static bool contains(const QStringList& list, const std::optional<QString>& nick);
  Lists m_lists;
};
