/*
 * Serves the companions' texts by key from JSON tables in the program's resources. Construction
 * does all the loading: it picks a table name for the locale, then reads that table, its
 * language's and the English one into a list ordered from specific to general. Lookups walk that
 * list and take the first table that has the key. A counted text also needs ICU to choose its
 * plural form before the number, in the locale's own formatting, replaces the placeholder.
 */
#include "widget_extension/core/extension_strings.h"

#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <QFile>
#include <QJsonDocument>
#include <array>
#include <memory>

#include "widget_extension/core/quit_figures_resources.h"
#include "widget_extension/core/user_stats_number_formatter.h"

namespace QuitFigures {
namespace {

QString tablePath(const QString& name) {
  return QStringLiteral(":/widget_extension/strings/%1.json").arg(name);
}

bool hasTable(const QString& name) {
  initQuitFiguresResources();
  return QFile::exists(tablePath(name));
}

// A table that cannot be opened or parsed becomes an empty object, so a lookup finds nothing in it
// and moves on to the next table.
QJsonObject stringTable(const QString& name) {
  initQuitFiguresResources();
  QFile file(tablePath(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object();
}

// The regional tables; each holds only the texts that differ from its language's.
constexpr std::array<const char*, 3> kRegionalStringTables{"pt_BR", "zh_HK", "zh_TW"};

// The most specific name wins. For yue_HK neither "yue_HK" nor "yue" has a table, so the ending
// "_HK" picks "zh_HK"; sw_KE matches nothing and gets "en".
QString chooseStringTable(const QLocale& locale) {
  const QString language = QLocale::languageToCode(locale.language());
  const QString country = QLocale::territoryToCode(locale.territory());
  const QString regional = language + u'_' + country;
  if (hasTable(regional)) return regional;
  if (hasTable(language)) return language;
  for (const char* name : kRegionalStringTables) {
    if (QString::fromLatin1(name).endsWith(u'_' + country)) return QString::fromLatin1(name);
  }
  return QStringLiteral("en");
}

// The CLDR plural category of a whole number in the locale ("one", "few", ...).
QString pluralCategory(const QLocale& locale, qint64 number) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::PluralRules> rules(
      icu::PluralRules::forLocale(icu::Locale(locale.name().toUtf8().constData()), status));
  if (U_FAILURE(status) || !rules) return QStringLiteral("other");
  const icu::UnicodeString keyword = rules->select(static_cast<double>(number));
  // Both types hold UTF-16, so the cast is enough; the QString copies the characters because
  // `keyword` ends with this function.
  return QString(reinterpret_cast<const QChar*>(keyword.getBuffer()), keyword.length());
}

}  // namespace

ExtensionStrings::ExtensionStrings(QLocale locale)
    : m_locale(std::move(locale)), m_tableName(chooseStringTable(m_locale)) {
  const QString language = m_tableName.section(u'_', 0, 0);
  m_tables << stringTable(m_tableName);
  // The two conditions keep a table from being listed twice: zh_HK loads zh_HK, zh and en, de
  // loads de and en, and en loads only itself.
  if (language != m_tableName) m_tables << stringTable(language);
  if (language != QLatin1String("en")) m_tables << stringTable(QStringLiteral("en"));
  // The forms are those of the table's language: the English table in a Japanese or the C locale
  // still says "1 day", and a Portuguese reader in Portugal keeps Portugal's rules.
  m_pluralLocale = QLocale::languageToCode(m_locale.language()) == language
                       ? m_locale
                       : QLocale(m_tableName);
}

QJsonValue ExtensionStrings::entry(const QString& key) const {
  for (const QJsonObject& table : m_tables) {
    const QJsonValue value = table.value(key);
    if (!value.isUndefined()) return value;
  }
  return QJsonValue(QJsonValue::Undefined);
}

QString ExtensionStrings::text(const QString& key) const {
  const QJsonValue value = entry(key);
  return value.isString() ? value.toString() : key;
}

QString ExtensionStrings::format(const QString& key, qint64 number) const {
  const QJsonValue value = entry(key);
  // For a plural object this default is replaced below; for a key found nowhere it stays as the
  // result.
  QString pattern = value.toString(key);
  if (value.isObject()) {
    const QJsonObject forms = value.toObject();
    pattern = forms.value(pluralCategory(m_pluralLocale, number))
                  .toString(forms.value("other").toString());
  }
  return pattern.replace(QStringLiteral("%1"),
                         UserStatsNumberFormatter(m_locale).formatNumber(number));
}

}  // namespace QuitFigures
