#include "quitter/data/quitter_fields_formatter.h"

#include "testing/common/app_language_test.h"

namespace {

class QuitterFieldsFormatterTest : public AppLanguageTest {};

TEST_F(QuitterFieldsFormatterTest, ReadsAndWritesNumbersInTheAppLanguage) {
  const struct {
    const char* language;
    const char* typed;
    std::optional<double> read;
    double shown;
    const char* text;
  } cases[] = {
      {"en", "4.5", 4.5, 1234.5, "1,234.5"},
      {"de", "4,5", 4.5, 1234.5, "1.234,5"},
      {"de", "abc", std::nullopt, 0.25, "0,25"},
      {"en", "", std::nullopt, 20, "20"},
  };
  for (const auto& c : cases) {
    setAppLanguage(QString::fromLatin1(c.language));
    const QuitterFieldsFormatter formatter;
    EXPECT_EQ(formatter.parseNumber(c.typed), c.read) << c.language << " " << c.typed;
    EXPECT_EQ(formatter.formatNumber(c.shown), QString::fromUtf8(c.text)) << c.language;
  }
}

TEST_F(QuitterFieldsFormatterTest, QuitDateAndTimeFormats) {
  const QDateTime quit(QDate(2025, 3, 5), QTime(14, 5), Qt::UTC);
  setAppLanguage(QStringLiteral("en"));
  EXPECT_EQ(QuitterFieldsFormatter().formatDate(quit), "March 5, 2025");
  EXPECT_EQ(QuitterFieldsFormatter().formatTime(quit), "14:05");
  setAppLanguage(QStringLiteral("de"));
  EXPECT_EQ(QuitterFieldsFormatter().formatDate(quit), QString::fromUtf8("5. März 2025"));
}

}  // namespace
