#pragma once

#include <QString>
#include <optional>

// Whether a typed number field holds nothing usable: absent, not a number in the app locale's
// decimal pattern, or zero. Negative numbers are usable. Never throws.
bool valueIsNullOrInvalidOrZero(const std::optional<QString>& value);
