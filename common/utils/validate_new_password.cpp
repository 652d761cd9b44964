#include "common/utils/validate_new_password.h"

#include <algorithm>

#include "common/generated/app_localizations.h"

namespace {
constexpr qsizetype kMinimumLength = 8;

bool containsAnyIn(const QString& text, char first, char last) {
  return std::any_of(text.begin(), text.end(), [=](QChar c) { return c >= first && c <= last; });
}
}  // namespace

std::optional<QString> validateNewPassword(const std::optional<QString>& password,
                                           const AppLocalizations& localizations) {
  if (!password || password->size() < kMinimumLength) return localizations.error_password_too_short();
  if (!containsAnyIn(*password, 'A', 'Z')) return localizations.error_password_needs_uppercase();
  if (!containsAnyIn(*password, 'a', 'z')) return localizations.error_password_needs_lowercase();
  if (!containsAnyIn(*password, '0', '9')) return localizations.error_password_needs_number();
  return std::nullopt;
}
