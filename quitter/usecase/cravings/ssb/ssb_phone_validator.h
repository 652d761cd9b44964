#pragma once

#include <QString>
#include <optional>

class AppLocalizations;

// Dutch phone numbers as people write them: with separators, "+31", "0031", "31" or the trunk 0.
class SsbPhoneValidator {
 public:
  // "0" and the nine-digit national number, or nothing when the text is not a Dutch number.
  static std::optional<QString> toNationalFormat(const QString& text);
  static bool isDutchPhoneNumber(const QString& text);
  // The field's message, or nothing when the number is fine.
  static std::optional<QString> validate(const std::optional<QString>& text,
                                         const AppLocalizations& texts);
};
