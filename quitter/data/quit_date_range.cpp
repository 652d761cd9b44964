#include "quitter/data/quit_date_range.h"

QDateTime QuitDateRange::earliest() { return QDateTime(QDate(1, 1, 2), QTime(0, 0), Qt::UTC); }

QDateTime QuitDateRange::end() { return QDateTime(QDate(9980, 1, 1), QTime(0, 0), Qt::UTC); }

bool QuitDateRange::contains(const QDateTime& quitDate) {
  return quitDate.isValid() && quitDate >= earliest() && quitDate < end();
}
