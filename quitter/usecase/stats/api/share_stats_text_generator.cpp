#include "quitter/usecase/stats/api/share_stats_text_generator.h"

#include <unicode/datefmt.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>

#include <algorithm>
#include <memory>

#include "common/generated/app_localizations.h"
#include "quitter/usecase/stats/api/quit_stats_view_model_mapper.h"

namespace {

QString shareStatsFromIcu(const icu::UnicodeString& text) {
  return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// The quit date as the catalogue's locale writes a long date ("December 7, 2026").
QString shareStatsQuitDate(const QString& localeName, const QDateTime& quitDate) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale(localeName.toUtf8().constData());
  std::unique_ptr<icu::DateFormat> format(
      icu::DateFormat::createInstanceForSkeleton(icu::UnicodeString("yMMMMd"), locale, status));
  if (U_FAILURE(status) || !format) return quitDate.toLocalTime().date().toString(Qt::ISODate);
  const QDateTime local = quitDate.toLocalTime();
  const QDate date = local.date();
  // The local calendar day, whatever zone the formatter assumes: noon UTC of that day.
  const QDateTime noon(date, QTime(12, 0), Qt::UTC);
  format->setTimeZone(*icu::TimeZone::getGMT());
  icu::UnicodeString out;
  format->format(static_cast<UDate>(noon.toMSecsSinceEpoch()), out);
  return shareStatsFromIcu(out);
}

QString shareStatsNumber(const QString& localeName, qint64 value) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> format(
      icu::NumberFormat::createInstance(icu::Locale(localeName.toUtf8().constData()), status));
  if (U_FAILURE(status) || !format) return QString::number(value);
  icu::UnicodeString out;
  format->format(static_cast<int64_t>(value), out);
  return shareStatsFromIcu(out);
}

}  // namespace

ShareStatsTextGenerator::ShareStatsTextGenerator(const AppLocalizations& texts, Quitter quitter,
                                                 QuitStats stats)
    : m_texts(texts), m_quitter(std::move(quitter)), m_stats(std::move(stats)) {}

QString ShareStatsTextGenerator::formatTimeWonBack(std::chrono::milliseconds timeWonBack) const {
  using namespace std::chrono;
  const qint64 totalMinutes = std::max<qint64>(0, duration_cast<minutes>(timeWonBack).count());
  const qint64 days = totalMinutes / (24 * 60);
  const qint64 totalHours = totalMinutes / 60;
  if (days > 10) return QString::number(days) + " " + m_texts.day(days);
  if (days == 0) {
    return QString::number(totalHours) + ":" +
           QString::number(totalMinutes % 60).rightJustified(2, '0');
  }
  const qint64 hours = totalHours - 24 * days;
  const qint64 minutes = totalMinutes % 60;
  if (hours != 0) {
    return m_texts.duration_days_short(days) + " " + m_texts.duration_hours_short(hours);
  }
  if (minutes != 0) {
    return m_texts.duration_days_short(days) + " " + m_texts.duration_minutes_short(minutes);
  }
  return m_texts.duration_days_short(days);
}

QString ShareStatsTextGenerator::generate() const {
  const QuitStatsViewModelMapper mapper(m_quitter, m_stats);
  const qint64 days = std::max<qint64>(
      0, std::chrono::duration_cast<std::chrono::hours>(m_stats.timeSinceLastCigarette()).count() /
             24);
  return m_texts.share_stats_text(shareStatsNumber(m_texts.localeName(), days), m_texts.day(days),
                                  mapper.formatNotSmokedCigarettes(),
                                  shareStatsQuitDate(m_texts.localeName(), m_quitter.quitDate()),
                                  mapper.formatSavedMoney(), formatTimeWonBack(m_stats.timeWonBack()));
}
