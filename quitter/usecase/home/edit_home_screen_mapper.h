#pragma once

#include <QString>

#include "quitter/usecase/home/home_screen_item.h"

class AppLocalizations;

// The title of each home card, as the card itself shows it.
class EditHomeScreenMapper {
 public:
  static QString getTitle(const AppLocalizations& localizations, HomeScreenItem item);
};
