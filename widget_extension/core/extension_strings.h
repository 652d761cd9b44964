#pragma once

#include <QJsonObject>
#include <QLocale>
#include <QString>

namespace QuitFigures {

// The companions' own string table (English and Arabic; other languages read English), looked
// up by key. A key missing from the table reads as the key itself.
class ExtensionStrings {
 public:
  explicit ExtensionStrings(QLocale locale = QLocale());

  QString text(const QString& key) const;
  // A format text applied to one whole number: the locale's plural form for it ("zero", "one",
  // "two", "few", "many", else "other"), its "%1" (where it shows the number) the number in the
  // locale's digits.
  QString format(const QString& key, qint64 number) const;

  const QLocale& locale() const { return m_locale; }

 private:
  QJsonValue entry(const QString& key) const;

  QLocale m_locale;
  QJsonObject m_table;
  QJsonObject m_english;
};

}  // namespace QuitFigures
