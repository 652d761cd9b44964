#pragma once

#include <QString>
#include <optional>

class AppLocalizations;

// The rules for the account's fields: the error text to show under the field, or none when the
// value is acceptable.
class AccountFieldsValidator {
 public:
  // Empty → type_email; the trimmed value is not an e-mail address → error_email_wrong_formation.
  static std::optional<QString> validateEmail(const std::optional<QString>& value,
                                              const AppLocalizations& messages);
  // 3 to 32 UTF-16 code units of ASCII letters, digits, dots and dashes, beginning and ending with
  // a letter or digit; the message names the first rule broken.
  static std::optional<QString> validateNick(const std::optional<QString>& value,
                                             const AppLocalizations& messages);
};
