#pragma once

#include <QString>

namespace QuitFigures {

// The currency as the quit data carry it to the companions: only what the figures use (the
// symbol and where it stands) and the two names the record keeps.
struct Currency {
  QString name;
  QString namePlural;
  QString symbol;
  bool symbolOnLeft = false;
  bool spaceBetweenAmountAndSymbol = false;

  bool operator==(const Currency& other) const = default;
};

}  // namespace QuitFigures
