#pragma once

#include <QLocale>
#include <QString>

namespace QuitFigures {

// Whole figures in the locale's decimal style, grouping included ("1,234" in English, "1.234" in
// German), rounded toward zero, no fraction.
class UserStatsNumberFormatter {
 public:
  explicit UserStatsNumberFormatter(QLocale locale = QLocale());

  // The empty text when the locale cannot format it.
  QString formatNumber(qint64 number) const;

 private:
  QLocale m_locale;
};

}  // namespace QuitFigures
