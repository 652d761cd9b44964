#include "quitter/notifications/notification_id.h"

#include <gtest/gtest.h>

namespace {

struct NotificationIdCase {
  QString itemId;
  int expected;
};

TEST(NotificationIdTest, HashesTheIdsCodeUnitsIntoThirtyBits) {
  const NotificationIdCase cases[] = {
      {"abc", 756227931},
      {"ItsQuitTime", 829951485},
      // Goal ids may hold "¿" and "¡": one code unit each (hashed as UTF-8 bytes: 1052836490).
      {QString::fromUtf8("¿Ab¡"), 594613916},
      // Keys of the push messages' notifications.
      {"a", 170824770},
      {"mentionNotificationId", 990503249},
      {"missingMentionsNotificationId", 36144295},
      {"reported-user-bannedlynx", 620840330},
      {"new-invitation42", 578262237},
      // The empty text hashes to 0, which is no valid id.
      {"", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(notificationIdFor(c.itemId), c.expected) << c.itemId.toStdString();
  }
}

}  // namespace
