#include "quitter/push/notification_id.h"

#include <gtest/gtest.h>

namespace {

// Values of the one-at-a-time hash worked out apart from this code.
TEST(NotificationIdTest, IsTheLow30BitsOfTheOneAtATimeHashAndNeverZero) {
  const QList<QPair<QString, int>> table = {
      {"a", 170824770},
      {"mentionNotificationId", 990503249},
      {"missingMentionsNotificationId", 36144295},
      {"reported-user-bannedlynx", 620840330},
      {"new-invitation42", 578262237},
      {"", 1},
  };
  for (const auto& [key, id] : table) EXPECT_EQ(NotificationId::of(key), id) << key.toStdString();
}

}  // namespace
