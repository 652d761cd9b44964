#pragma once

#include <QtGlobal>
#include <optional>

namespace QuitFigures {

// Whole days, hours and minutes of a duration; all empty for a quit moment still ahead.
struct DateComponents {
  std::optional<qint64> day;
  std::optional<qint64> hour;
  std::optional<qint64> minute;

  bool operator==(const DateComponents& other) const = default;
};

}  // namespace QuitFigures
