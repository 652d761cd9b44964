/*
 * Turns the back end's codes and timestamps into text for the moderators' screens. A reason is
 * first mapped to a known value and then to its label. The functions that need the app's locale
 * check that it is registered first, so they also work without it.
 */
#include "quitter/usecase/moderation/moderation_texts.h"

#include <QDateTime>
#include <QLocale>

#include "common/infrastructure/locale/app_locale.h"
#include "common/l10n/locale.h"
#include "platform/service_registry.h"
#include "quitter/usecase/community/api/report_reason_api_mapper.h"
#include "quitter/usecase/community/api/report_reason_view_mapper.h"
#include "quitter/usecase/settings/api/list_of_languages.h"

namespace ModerationTexts {

namespace {

// Without a registered AppLocale this is Qt's default locale.
QLocale appQLocale() {
  if (!ServiceRegistry::instance().isRegistered<AppLocale>()) return QLocale();
  return QLocale(getIt<AppLocale>()->locale().toLanguageTag());
}

}  // namespace

std::optional<QString> reasonLabel(const AppLocalizations& texts,
                                   const std::optional<QString>& reason) {
  if (!reason || reason->isEmpty() || reason->toUpper() == QLatin1String("NONE")) {
    return std::nullopt;
  }
  if (const auto known = ReportReasonApiMapper::fromApi(*reason)) {
    return ReportReasonViewMapper::label(texts, *known);
  }
  return reason;
}

bool isRightToLeft(const QString& languageCode) {
  static const QStringList rightToLeft{"ar", "he", "fa", "ur"};
  // Cuts at the first underscore, then at the first hyphen, so "ar_EG" and "AR-eg" both compare as
  // "ar".
  return rightToLeft.contains(languageCode.section('_', 0, 0).section('-', 0, 0).toLower());
}

// The first non-empty code decides alone: detected "en" in an "ar" room gives left to right.
Qt::LayoutDirection directionOf(const std::optional<QString>& detected,
                                const std::optional<QString>& room) {
  QString code = QStringLiteral("en");
  if (detected && !detected->isEmpty()) {
    code = *detected;
  } else if (room && !room->isEmpty()) {
    code = *room;
  }
  return isRightToLeft(code) ? Qt::RightToLeft : Qt::LeftToRight;
}

QString languageName(const QString& code) {
  return ListOfLanguages::getDisplayLanguage(Locale{code, {}, {}}).value_or(code);
}

std::optional<QString> appLanguageName() {
  if (!ServiceRegistry::instance().isRegistered<AppLocale>()) return std::nullopt;
  return ListOfLanguages::getDisplayLanguage(getIt<AppLocale>()->locale());
}

QString shortDateAndTime(qint64 epochMillis) {
  // The milliseconds count from 1970 in UTC, so 0 reads 01:00 where local time was an hour ahead.
  const QDateTime moment = QDateTime::fromMSecsSinceEpoch(epochMillis).toLocalTime();
  const QLocale locale = appQLocale();
  return locale.toString(moment.date(), QLocale::ShortFormat) + " · " +
         locale.toString(moment.time(), QLocale::ShortFormat);
}

}  // namespace ModerationTexts
