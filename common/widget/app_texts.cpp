#include "common/widget/app_texts.h"

#include "common/generated/app_localizations.h"

const AppLocalizations& appTexts(const QWidget* widget) {
  if (const AppLocalizations* texts = AppLocalizations::of(widget)) return *texts;
  static const std::unique_ptr<AppLocalizations> english =
      lookupAppLocalizations(Locale{QStringLiteral("en"), {}, {}});
  return *english;
}
