#pragma once

#include "common/l10n/locale.h"

// Turns a stored language code ("pt_BR", "zh-Hant-TW") into a locale. Never fails.
namespace LocaleX {
Locale fromString(const QString& code);
// Four characters, the first its own upper case, the other three their own lower case ("Hans").
bool isScriptCode(const QString& part);
}  // namespace LocaleX
