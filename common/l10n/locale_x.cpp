#include "common/l10n/locale_x.h"

#include <QRegularExpression>

bool LocaleX::isScriptCode(const QString& part) {
  if (part.size() != 4) return false;
  const QString first = part.left(1);
  const QString rest = part.mid(1);
  return first == first.toUpper() && rest == rest.toLower();
}

Locale LocaleX::fromString(const QString& code) {
  static const QRegularExpression separators("[_-]");
  const QStringList parts = code.split(separators);
  Locale locale{parts.value(0), {}, {}};
  if (parts.size() == 2) {
    if (isScriptCode(parts[1])) {
      locale.scriptCode = parts[1];
    } else {
      locale.countryCode = parts[1];
    }
  } else if (parts.size() == 3) {
    locale.scriptCode = parts[1];
    locale.countryCode = parts[2];
  }
  return locale;
}
