/*
 * Converts notification types to their names and back by searching one shared table, so both
 * directions agree. Both functions throw std::invalid_argument when nothing matches.
 */
#include "quitter/notifications/notification_type.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace {

// A new type needs a row here and a larger array size. The strings are stored in payloads, so
// changing one makes payloads already stored with the old name unreadable.
constexpr std::array<std::pair<NotificationType, const char*>, 14> kNotificationTypeNames{{
    {NotificationType::healthImprovement, "healthImprovement"},
    {NotificationType::achievement, "achievement"},
    {NotificationType::specialDay, "specialDay"},
    {NotificationType::mention, "mention"},
    {NotificationType::missingMentions, "missingMentions"},
    {NotificationType::itIsQuitTime, "itIsQuitTime"},
    {NotificationType::liveSession, "liveSession"},
    {NotificationType::newLogin, "newLogin"},
    {NotificationType::emailValidated, "emailValidated"},
    {NotificationType::userBanned, "userBanned"},
    {NotificationType::userUnbanned, "userUnbanned"},
    {NotificationType::buddyNewInvitation, "buddyNewInvitation"},
    {NotificationType::buddyInvitationAccepted, "buddyInvitationAccepted"},
    {NotificationType::reportedUserBanned, "reportedUserBanned"},
}};

}  // namespace

QString notificationTypeName(NotificationType type) {
  for (const auto& [value, name] : kNotificationTypeNames) {
    if (value == type) return QString::fromLatin1(name);
  }
  // Reached only by a value without a row in the table.
  throw std::invalid_argument("Unknown notification type");
}

NotificationType getNotificationTypeFromString(const QString& name) {
  for (const auto& [value, text] : kNotificationTypeNames) {
    if (name == QLatin1String(text)) return value;
  }
  // Also reached by a name in another case, such as "Mention" for "mention".
  throw std::invalid_argument("No notification type is named \"" + name.toStdString() + "\"");
}
