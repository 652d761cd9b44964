#pragma once

#include <QString>
#include <optional>

class AppLocalizations;

// The message of the first rule a new password breaks, or none when it is acceptable: at least
// 8 UTF-16 code units, an ASCII capital, an ASCII small letter and a digit.
std::optional<QString> validateNewPassword(const std::optional<QString>& password,
                                           const AppLocalizations& localizations);
