/*
 * Splits a number of seconds by division and remainder and joins the units with blanks.
 */
#include "quitter/usecase/moderation/user/format_time.h"

#include <QStringList>

QString formatTime(qint64 seconds) {
  const qint64 days = seconds / 86400;
  // For 3725: 3725 % 86400 / 3600 = 1, 3725 % 3600 / 60 = 2, 3725 % 60 = 5.
  const qint64 hours = seconds % 86400 / 3600;
  const qint64 minutes = seconds % 3600 / 60;
  const qint64 rest = seconds % 60;
  QStringList parts;
  if (days != 0) parts << QString::number(days) + "d";
  if (days != 0 || hours != 0) parts << QString::number(hours) + "h";
  if (days != 0 || hours != 0 || minutes != 0) parts << QString::number(minutes) + "m";
  parts << QString::number(rest) + "s";
  return parts.join(' ');
}
