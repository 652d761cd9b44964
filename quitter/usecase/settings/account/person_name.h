#pragma once

#include <QString>

// The account's private first and last name, as saved.
struct PersonName {
  QString firstName;
  QString lastName;
  bool operator==(const PersonName&) const = default;
};
