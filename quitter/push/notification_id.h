#pragma once

#include <QString>

// The id of a notification keyed by a text: Jenkins' one-at-a-time hash of the text's UTF-16
// code units, its low 30 bits, 0 made 1. Equal texts give equal ids, so a notification shown
// again under the same key replaces the earlier one.
class NotificationId {
 public:
  static int of(const QString& key);
};
