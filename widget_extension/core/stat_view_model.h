#pragma once

#include <QString>

namespace QuitFigures {

// One figure as a widget shows it.
struct StatViewModel {
  QString value;
  QString label;
  QString cornerLabel;

  bool operator==(const StatViewModel& other) const = default;
};

}  // namespace QuitFigures
