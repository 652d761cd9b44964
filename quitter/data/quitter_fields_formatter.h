#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "common/infrastructure/locale/number_format.h"

// How the quit-data editor shows and reads its fields in the app language: numbers in the
// language's standard decimal pattern, the quit date as "yMMMMd" and the time as "Hm".
class QuitterFieldsFormatter {
 public:
  QuitterFieldsFormatter();

  const NumberFormat& numberFormat() const { return m_numberFormat; }
  QString formatNumber(double value) const;
  // None when the text is not a number in the app language.
  std::optional<double> parseNumber(const QString& text) const;
  QString formatDate(const QDateTime& dateTime) const;
  QString formatTime(const QDateTime& dateTime) const;

 private:
  NumberFormat m_numberFormat;
};
