#include "quitter/push/notification_id.h"

#include <cstdint>

int NotificationId::of(const QString& key) {
  std::uint32_t hash = 0;
  for (const QChar unit : key) {
    hash += unit.unicode();
    hash += hash << 10;
    hash ^= hash >> 6;
  }
  hash += hash << 3;
  hash ^= hash >> 11;
  hash += hash << 15;
  const auto id = static_cast<int>(hash & 0x3fffffffU);
  return id == 0 ? 1 : id;
}
