#pragma once

#include <QList>

#include "common/l10n/locale.h"

// The locale the app runs in, from the user's preferred locales (best first; may be empty) and
// the supported ones. English leads the candidates, so every fall-back ends in English.
Locale resolveAppLocale(const QList<Locale>& preferredLocales, const QList<Locale>& supportedLocales);
