#include "widget_extension/core/user_stats_number_formatter.h"

#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <memory>

namespace QuitFigures {

UserStatsNumberFormatter::UserStatsNumberFormatter(QLocale locale) : m_locale(std::move(locale)) {}

QString UserStatsNumberFormatter::formatNumber(qint64 number) const {
  // The "C" locale names no language: it reads as American English, as the device's does.
  const QString name =
      m_locale.language() == QLocale::C ? QStringLiteral("en_US") : m_locale.name();
  UErrorCode status = U_ZERO_ERROR;
  // A new formatter per call: nothing is shared between the threads that build views.
  std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(
      icu::Locale(name.toUtf8().constData()), UNUM_DECIMAL, status));
  if (U_FAILURE(status) || !format) return {};
  format->setRoundingMode(icu::NumberFormat::kRoundDown);
  format->setMaximumFractionDigits(0);
  format->setGroupingUsed(true);
  icu::UnicodeString text;
  format->format(static_cast<int64_t>(number), text);
  return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

}  // namespace QuitFigures
