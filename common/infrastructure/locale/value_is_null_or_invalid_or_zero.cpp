#include "common/infrastructure/locale/value_is_null_or_invalid_or_zero.h"

#include <exception>

#include "common/infrastructure/locale/current_locale.h"

bool valueIsNullOrInvalidOrZero(const std::optional<QString>& value) {
  if (!value) return true;
  try {
    const auto parsed = CurrentLocale().getNumberFormatDecimalPattern().parse(*value);
    return !parsed || *parsed == 0;
  } catch (const std::exception&) {
    return true;
  }
}
