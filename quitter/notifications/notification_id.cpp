#include "quitter/notifications/notification_id.h"

int notificationIdFor(const QString& itemId) {
  quint32 hash = 0;
  // Code units, not UTF-8 bytes: goal ids may hold "¿" or "¡".
  for (const QChar unit : itemId) {
    hash += unit.unicode();
    hash += hash << 10;
    hash ^= hash >> 6;
  }
  hash += hash << 3;
  hash ^= hash >> 11;
  hash += hash << 15;
  hash &= (1u << 30) - 1;
  return hash == 0 ? 1 : static_cast<int>(hash);
}
