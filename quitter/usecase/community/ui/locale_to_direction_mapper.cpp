/*
 * Compares the code, case included, with four right-to-left ones; "AR" or "en" gives left to
 * right.
 */
#include "quitter/usecase/community/ui/locale_to_direction_mapper.h"

#include <QString>

Qt::LayoutDirection LocaleToDirectionMapper::map(const QString& roomCode) {
  static const QString kRightToLeft[] = {"ar", "he", "fa", "ur"};
  for (const QString& code : kRightToLeft) {
    if (roomCode == code) return Qt::RightToLeft;
  }
  return Qt::LeftToRight;
}
