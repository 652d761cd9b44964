/*
 * Checks the shipped string tables themselves, then the class that reads them. The table checks
 * load each JSON resource directly and compare it with the English table and with the plural
 * categories ICU reports, so a missing text, an unknown key or a missing plural form fails under
 * the name of its locale and key. The later tests construct the class for real locales and compare
 * the chosen table, sample texts and counted texts with fixed expectations.
 */
#include "widget_extension/core/extension_strings.h"

#include <gtest/gtest.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QMap>
#include <QSet>
#include <memory>

#include "widget_extension/core/quit_figures_resources.h"

namespace QuitFigures {
namespace {

// The app's locales; the companions offer the same.
const QStringList kAppLocales{"ar", "ca", "cs", "da", "de", "el", "en", "es", "fr", "he",
                              "hi", "hu", "id", "it", "ja", "ko", "nl", "pl", "pt", "pt_BR",
                              "ro", "ru", "sk", "th", "tr", "uk", "vi", "zh", "zh_HK", "zh_TW"};

// Malformed JSON fails the calling test with the table's name. A file that cannot be opened only
// returns an empty object, which the callers' own checks then have to notice.
QJsonObject stringsTableFile(const QString& name) {
  initQuitFiguresResources();
  QFile file(QStringLiteral(":/widget_extension/strings/%1.json").arg(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << name.toStdString();
  return document.object();
}

// Each integer in 0..1000 by the plural category ICU gives it in the locale.
QMap<QString, QList<int>> integersByCategory(const QString& locale) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::PluralRules> rules(
      icu::PluralRules::forLocale(icu::Locale(locale.toUtf8().constData()), status));
  EXPECT_TRUE(U_SUCCESS(status));
  QMap<QString, QList<int>> byCategory;
  // These are the categories a table must cover. In Russian, for instance, 1 and 21 land in "one",
  // 3 in "few", and 5 and 11 in "many".
  for (int n = 0; n <= 1000; ++n) {
    const icu::UnicodeString keyword = rules->select(static_cast<double>(n));
    byCategory[QString(reinterpret_cast<const QChar*>(keyword.getBuffer()), keyword.length())]
        << n;
  }
  return byCategory;
}

// The keywords the locale's rules define, including those no number in the sampled range reaches.
// A table may use these names and no others, whereas integersByCategory() tells which ones it has
// to provide.
QSet<QString> pluralKeywords(const QString& locale) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::PluralRules> rules(
      icu::PluralRules::forLocale(icu::Locale(locale.toUtf8().constData()), status));
  // The enumeration belongs to the caller, hence the unique_ptr.
  std::unique_ptr<icu::StringEnumeration> keywords(rules->getKeywords(status));
  QSet<QString> result;
  while (const icu::UnicodeString* keyword = keywords->snext(status)) {
    result << QString(reinterpret_cast<const QChar*>(keyword->getBuffer()), keyword->length());
  }
  return result;
}

TEST(ExtensionStringsTest, EveryAppLocaleHasATableAndNoOtherTableShips) {
  initQuitFiguresResources();
  QStringList shipped;
  for (const QString& file : QDir(":/widget_extension/strings").entryList(QDir::Files)) {
    // Drops the five characters of ".json".
    shipped << file.chopped(5);
  }
  // Puts the names in the order in which kAppLocales is written, since the comparison below is of
  // whole lists: it fails for a locale without a table as well as for a table without a locale.
  shipped.sort();
  EXPECT_EQ(shipped, kAppLocales);
}

// English serves as the model: its keys are the full set, and whether its value is a string or an
// object decides which kind every other table must have.
TEST(ExtensionStringsTest, EveryTableSaysEveryTextWithTheFormsOfItsLanguage) {
  const QJsonObject english = stringsTableFile("en");
  // With an empty model the loops below would have nothing to check and the test would pass.
  ASSERT_FALSE(english.isEmpty());
  for (const QString& name : kAppLocales) {
    SCOPED_TRACE(name.toStdString());
    const QString language = name.section(u'_', 0, 0);
    const QJsonObject own = stringsTableFile(name);
    // A regional table holds only what differs from its language's.
    QJsonObject table = language == name ? QJsonObject() : stringsTableFile(language);
    // Lays the table's own texts over its language's, as the class does at lookup, but leaves out
    // the English fallback so that an untranslated text fails here instead of showing in English.
    for (auto it = own.begin(); it != own.end(); ++it) {
      EXPECT_TRUE(english.contains(it.key())) << "unknown key " << it.key().toStdString();
      table.insert(it.key(), it.value());
    }
    const QMap<QString, QList<int>> categories = integersByCategory(name);
    const QSet<QString> keywords = pluralKeywords(name);
    for (auto it = english.begin(); it != english.end(); ++it) {
      SCOPED_TRACE(it.key().toStdString());
      const QJsonValue value = table.value(it.key());
      // A plain text is returned by text() without any replacement, so a "%1" in it would reach
      // the reader as it stands.
      if (it.value().isString()) {
        ASSERT_TRUE(value.isString());
        EXPECT_FALSE(value.toString().trimmed().isEmpty());
        EXPECT_FALSE(value.toString().contains("%1"));
        continue;
      }
      ASSERT_TRUE(value.isObject());
      const QJsonObject forms = value.toObject();
      EXPECT_TRUE(forms.contains("other"));
      for (auto form = forms.begin(); form != forms.end(); ++form) {
        EXPECT_TRUE(keywords.contains(form.key())) << "no such form " << form.key().toStdString();
      }
      // Only "time_day" shows the number; the words stand beside a number shown apart.
      const bool showsNumber = english.value(it.key()).toObject().value("other").toString()
                                   .contains("%1");
      for (auto category = categories.begin(); category != categories.end(); ++category) {
        SCOPED_TRACE(category.key().toStdString());
        // Every category these numbers reach has its own form (fractions' and the millions'
        // categories may fall back to "other").
        EXPECT_TRUE(forms.contains(category.key()));
        // Resolves the form the way format() does, with "other" standing in for a missing
        // category.
        const QString text = forms.value(category.key()).toString(forms.value("other").toString());
        if (showsNumber) {
          // A form may leave the number out only when one number alone takes it.
          EXPECT_TRUE(text.contains("%1") || category.value().size() == 1) << text.toStdString();
        } else {
          // A placeholder here would make the number appear twice, once in the word and once
          // beside it.
          EXPECT_FALSE(text.contains("%1"));
        }
      }
    }
  }
}

// One locale with the table it should get, two texts that tell close tables apart, and the reading
// direction.
struct ExtensionStringsPickCase {
  QString locale;
  QString table;
  QString moneySaved;
  QString daysWithoutSmoking;
  Qt::LayoutDirection direction;
};

// The cases cover each way a table is chosen: by regional name, by language, by country alone and
// by the English default.
TEST(ExtensionStringsTest, TheLocalePicksItsTableAsTheAppPicksItsCatalogue) {
  const QList<ExtensionStringsPickCase> cases{
      {"de_DE", "de", "Gespartes Geld", "Tage ohne Rauchen", Qt::LeftToRight},
      {"de_AT", "de", "Gespartes Geld", "Tage ohne Rauchen", Qt::LeftToRight},
      {"pt_PT", "pt", "Dinheiro poupado", "Dias sem fumar", Qt::LeftToRight},
      // A regional table keeps its language's texts where it has none of its own.
      {"pt_BR", "pt_BR", "Dinheiro economizado", "Dias sem fumar", Qt::LeftToRight},
      {"zh_CN", "zh", "省下的钱", "无烟天数", Qt::LeftToRight},
      {"zh_SG", "zh", "省下的钱", "无烟天数", Qt::LeftToRight},
      {"zh_TW", "zh_TW", "省下的錢", "無菸天數", Qt::LeftToRight},
      {"zh_HK", "zh_HK", "省下的錢", "無煙天數", Qt::LeftToRight},
      // A language without a table takes a regional table of its country.
      {"yue_HK", "zh_HK", "省下的錢", "無煙天數", Qt::LeftToRight},
      {"he_IL", "he", "כסף שנחסך", "ימים בלי לעשן", Qt::RightToLeft},
      {"ar_EG", "ar", "المال الموفَّر", "أيام بلا تدخين", Qt::RightToLeft},
      {"sw_KE", "en", "Money saved", "Days without smoking", Qt::LeftToRight},
      {"C", "en", "Money saved", "Days without smoking", Qt::LeftToRight},
  };
  for (const ExtensionStringsPickCase& c : cases) {
    SCOPED_TRACE(c.locale.toStdString());
    const ExtensionStrings strings{QLocale(c.locale)};
    EXPECT_EQ(strings.tableName(), c.table);
    EXPECT_EQ(strings.text("main_money_saved"), c.moneySaved);
    EXPECT_EQ(strings.text("main_days_without_smoking"), c.daysWithoutSmoking);
    // The direction comes from the locale, not from the table that was picked.
    EXPECT_EQ(strings.locale().textDirection(), c.direction);
    // A key in no table comes back unchanged, whatever the locale.
    EXPECT_EQ(strings.text("no_such_key"), "no_such_key");
  }
}

// A count of days in one locale and the complete text expected for it.
struct ExtensionStringsFormatCase {
  QString locale;
  qint64 days;
  QString text;
};

// The Russian rows show why the last digit alone does not decide: 21 takes the singular form like
// 1, while 11 takes the same form as 5. The Hebrew row for 2 expects a form that names the pair
// without a digit.
TEST(ExtensionStringsTest, FormatsTakeTheFormOfTheTablesLanguage) {
  const QList<ExtensionStringsFormatCase> cases{
      {"ru_RU", 1, "1 день"},     {"ru_RU", 21, "21 день"},  {"ru_RU", 3, "3 дня"},
      {"ru_RU", 5, "5 дней"},     {"ru_RU", 11, "11 дней"},  {"uk_UA", 22, "22 дні"},
      {"pl_PL", 22, "22 dni"},    {"pl_PL", 1, "1 dzień"},   {"cs_CZ", 3, "3 dny"},
      {"ro_RO", 20, "20 de zile"}, {"ro_RO", 2, "2 zile"},   {"he_IL", 2, "יומיים"},
      {"he_IL", 5, "5 ימים"},     {"ja_JP", 1, "1日"},       {"ko_KR", 3, "3일"},
      {"fr_FR", 0, "0 jour"},     {"fr_FR", 2, "2 jours"},   {"de_DE", 1, "1 Tag"},
      // Portugal's rules count 0 with the plural, Brazil's with the singular.
      {"pt_PT", 0, "0 dias"},     {"pt_BR", 0, "0 dia"},     {"zh_TW", 4, "4 天"},
      {"zh_HK", 4, "4天"},        {"hi_IN", 1, "1 दिन"},
  };
  for (const ExtensionStringsFormatCase& c : cases) {
    SCOPED_TRACE(c.locale.toStdString() + " " + std::to_string(c.days));
    EXPECT_EQ(ExtensionStrings(QLocale(c.locale)).format("time_day", c.days), c.text);
  }
  // These forms hold no placeholder, so the number only selects the word: 2 takes the "few" form
  // and 25 the "many" form.
  EXPECT_EQ(ExtensionStrings(QLocale("ru_RU")).format("cigar", 2), "сигареты");
  EXPECT_EQ(ExtensionStrings(QLocale("ru_RU")).format("cigar", 25), "сигарет");
}

}  // namespace
}  // namespace QuitFigures
