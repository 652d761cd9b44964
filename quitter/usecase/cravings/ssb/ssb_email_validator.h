#pragma once

#include <QString>

// E-mail addresses by their usual syntax: a local part, "@" and a domain with a top level.
class SsbEmailValidator {
 public:
  static bool isValid(const QString& text);
};
