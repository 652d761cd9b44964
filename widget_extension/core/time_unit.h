/*
 * Converts a unit of time into its length in seconds or minutes, at compile time where the
 * argument allows it.
 */
#pragma once

namespace QuitFigures {

enum class TimeUnit { day, hour, minute, second };

constexpr double secondsPerUnit(TimeUnit unit) {
  switch (unit) {
    case TimeUnit::day:
      return 86400;
    case TimeUnit::hour:
      return 3600;
    case TimeUnit::minute:
      return 60;
    case TimeUnit::second:
      return 1;
  }
  // The switch has no default, so compilers can warn when a new unit lacks a case.
  return 1;
}

// A second holds no whole minute.
constexpr double minutesPerUnit(TimeUnit unit) {
  switch (unit) {
    case TimeUnit::day:
      return 1440;
    case TimeUnit::hour:
      return 60;
    case TimeUnit::minute:
      return 1;
    case TimeUnit::second:
      return 0;
  }
  return 0;
}

}  // namespace QuitFigures
