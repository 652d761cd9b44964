/*
 * Goes by the remaining room, so an overlong text still shows, as "501/500".
 */
#include "quitter/usecase/profile/ui/edit/text_form_length_counter.h"

QString TextFormLengthCounter::text(int length, int limit) {
  if (limit - length >= 50) return {};
  return QStringLiteral("%1/%2").arg(length).arg(limit);
}
