#include "common/l10n/locale.h"

#include <QStringList>

namespace {
QString joined(const Locale& locale, QChar separator) {
  QStringList parts{locale.languageCode};
  if (!locale.scriptCode.isEmpty()) parts << locale.scriptCode;
  if (!locale.countryCode.isEmpty()) parts << locale.countryCode;
  return parts.join(separator);
}
}  // namespace

QString Locale::toString() const { return joined(*this, '_'); }
QString Locale::toLanguageTag() const { return joined(*this, '-'); }
