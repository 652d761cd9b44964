#pragma once

#include <QString>

// One column of the quit clock: its number and the word under it.
struct ValueLabel {
  QString value;
  QString label;

  bool operator==(const ValueLabel&) const = default;
};
