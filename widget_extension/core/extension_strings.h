#pragma once

#include <QJsonObject>
#include <QList>
#include <QLocale>
#include <QString>

namespace QuitFigures {

// The companions' own string table, looked up by key. The table is chosen as the app chooses its
// catalogue: the locale's regional table (pt_BR, zh_HK, zh_TW) over its language's, a regional
// table of the locale's country when its language has none, else English; a text a regional
// table leaves out is its language's, and a key missing everywhere reads as the key itself.
class ExtensionStrings {
 public:
  explicit ExtensionStrings(QLocale locale = QLocale());

  QString text(const QString& key) const;
  // A format text applied to one whole number: the table language's plural form for it ("zero",
  // "one", "two", "few", "many", else "other"), its "%1" (where it shows the number) the number
  // in the locale's digits.
  QString format(const QString& key, qint64 number) const;

  const QLocale& locale() const { return m_locale; }
  // The table chosen for the locale ("de", "pt_BR", "en"...).
  const QString& tableName() const { return m_tableName; }

 private:
  QJsonValue entry(const QString& key) const;

  QLocale m_locale;
  QString m_tableName;
  // The tables a key is looked up in, the chosen one first and English last.
  QList<QJsonObject> m_tables;
  // The locale whose plural rules choose among the chosen table's forms.
  QLocale m_pluralLocale;
};

}  // namespace QuitFigures
