#include "widget_extension/core/extension_strings.h"

#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <QFile>
#include <QJsonDocument>
#include <memory>

#include "widget_extension/core/quit_figures_resources.h"
#include "widget_extension/core/user_stats_number_formatter.h"

namespace QuitFigures {
namespace {

QJsonObject stringTable(const QString& language) {
  initQuitFiguresResources();
  QFile file(QStringLiteral(":/widget_extension/strings/%1.json").arg(language));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object();
}

// The CLDR plural category of a whole number in the locale ("one", "few", ...).
QString pluralCategory(const QLocale& locale, qint64 number) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::PluralRules> rules(
      icu::PluralRules::forLocale(icu::Locale(locale.name().toUtf8().constData()), status));
  if (U_FAILURE(status) || !rules) return QStringLiteral("other");
  const icu::UnicodeString keyword = rules->select(static_cast<double>(number));
  return QString(reinterpret_cast<const QChar*>(keyword.getBuffer()), keyword.length());
}

}  // namespace

ExtensionStrings::ExtensionStrings(QLocale locale)
    : m_locale(std::move(locale)), m_english(stringTable(QStringLiteral("en"))) {
  m_table = m_locale.language() == QLocale::Arabic ? stringTable(QStringLiteral("ar")) : m_english;
}

QJsonValue ExtensionStrings::entry(const QString& key) const {
  const QJsonValue value = m_table.value(key);
  return value.isUndefined() ? m_english.value(key) : value;
}

QString ExtensionStrings::text(const QString& key) const {
  const QJsonValue value = entry(key);
  return value.isString() ? value.toString() : key;
}

QString ExtensionStrings::format(const QString& key, qint64 number) const {
  const QJsonValue value = entry(key);
  QString pattern = value.toString(key);
  if (value.isObject()) {
    const QJsonObject forms = value.toObject();
    // The forms are those of the table's language, so its plural rules choose among them: the
    // English table in a Japanese or the C locale still says "1 day".
    const QLocale rules = m_table == m_english ? QLocale(QLocale::English) : m_locale;
    pattern = forms.value(pluralCategory(rules, number)).toString(forms.value("other").toString());
  }
  return pattern.replace(QStringLiteral("%1"),
                         UserStatsNumberFormatter(m_locale).formatNumber(number));
}

}  // namespace QuitFigures
