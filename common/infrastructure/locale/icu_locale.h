#pragma once

// For the .cpp files of this folder only: ICU stays out of every public header.

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <QString>

namespace IcuLocale {
// The formatting locale of an app locale code: numbers always in the digits 0 to 9. A code that
// names no language of the locale data falls back to "en".
icu::Locale forAppLocaleCode(const QString& code);
// The same locale with its likely script and region added ("de" -> "de_Latn_DE"), for data that
// belongs to a country such as the default currency.
icu::Locale withLikelyRegion(const icu::Locale& locale);

// Throws std::runtime_error naming `what` when an ICU call failed.
void check(UErrorCode status, const char* what);

icu::UnicodeString toIcu(const QString& text);
QString fromIcu(const icu::UnicodeString& text);
}  // namespace IcuLocale
