#pragma once

#include <QString>

#include "widget_extension/core/stat_view_model.h"

namespace QuitFigures {

// The four figures as the companions show them, and the symbol the money coin carries.
struct QuitterViewModel {
  StatViewModel daysWithoutSmoke;
  StatViewModel cigarettesAvoided;
  StatViewModel moneySaved;
  StatViewModel timeEarned;
  QString currencySymbol;

  bool operator==(const QuitterViewModel& other) const = default;
};

}  // namespace QuitFigures
