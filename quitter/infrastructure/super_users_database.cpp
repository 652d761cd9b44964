#include "quitter/infrastructure/super_users_database.h"

#include "quitter/infrastructure/super_users_settings.h"

namespace {

QStringList settingList(const QByteArray& commaSeparated) {
  QStringList nicks;
  for (const QString& nick : QString::fromUtf8(commaSeparated).split(u',', Qt::SkipEmptyParts)) {
    const QString trimmed = nick.trimmed().toLower();
    if (!trimmed.isEmpty()) nicks.append(trimmed);
  }
  return nicks;
}

// The developer menu's list may be given to the running app: the environment's value, when set,
// takes the build setting's place.
QByteArray debugScreenNicks() {
  if (qEnvironmentVariableIsSet(SuperUsersDatabase::kDebugScreenVariable)) {
    return qgetenv(SuperUsersDatabase::kDebugScreenVariable);
  }
  return SuperUsersSettings::kDebugScreen;
}

}  // namespace

SuperUsersDatabase::SuperUsersDatabase()
    : SuperUsersDatabase(Lists{settingList(SuperUsersSettings::kChatAdmins),
                               settingList(debugScreenNicks()),
                               settingList(SuperUsersSettings::kGods), settingList(SuperUsersSettings::kStaff)}) {}

SuperUsersDatabase::SuperUsersDatabase(Lists lists) : m_lists(std::move(lists)) {
  for (QStringList* list :
       {&m_lists.chatAdmins, &m_lists.debugScreen, &m_lists.gods, &m_lists.staff}) {
    for (QString& nick : *list) nick = nick.toLower();
  }
}

bool SuperUsersDatabase::contains(const QStringList& list, const std::optional<QString>& nick) {
  return nick && list.contains(nick->toLower());
}

bool SuperUsersDatabase::isChatAdmin(const std::optional<QString>& nick) const {
  return contains(m_lists.chatAdmins, nick);
}

bool SuperUsersDatabase::shouldShowDebugScreen(const std::optional<QString>& nick) const {
  return contains(m_lists.debugScreen, nick);
}

bool SuperUsersDatabase::isGod(const std::optional<QString>& nick) const {
  return contains(m_lists.gods, nick);
}

bool SuperUsersDatabase::isStaffMember(const QString& nick) const {
  QString plain = nick;
  if (plain.startsWith(u'@')) plain.remove(u'@');
  return contains(m_lists.staff, plain);
}

bool SuperUsersDatabase::shouldShowStaffTick(const QString& nick) const {
  return contains(m_lists.staff, nick);
}
