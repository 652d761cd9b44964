#include "quitter/data/currency_translation_service.h"

#include "quitter/data/currency_translations.h"

QString CurrencyTranslationService::getCurrencyPluralShortWithFallback(
    const QString& code, const QString& languageKey) {
  const QString inLanguage = CurrencyTranslations::getCurrencyPluralShort(code, languageKey);
  if (inLanguage != code) return inLanguage;
  return CurrencyTranslations::getCurrencyPluralShort(code, QStringLiteral("en"));
}
