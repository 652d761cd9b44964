#pragma once

#include <QString>

// The id of the scheduled notification of an item (achievement, improvement, special day): the
// low 30 bits of the one-at-a-time hash of the item id's UTF-16 code units, 0 taken as 1. The
// same item always gets the same id, so scheduling it again replaces the pending one.
int notificationIdFor(const QString& itemId);
