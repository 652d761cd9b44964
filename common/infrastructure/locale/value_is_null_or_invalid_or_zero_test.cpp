#include "common/infrastructure/locale/value_is_null_or_invalid_or_zero.h"

#include "testing/common/app_language_test.h"

namespace {

struct ValueCase {
  QString language;
  std::optional<QString> value;
  bool expected;
};

class ValueIsNullOrInvalidOrZeroTest : public AppLanguageTest {};

TEST_F(ValueIsNullOrInvalidOrZeroTest, Table) {
  const ValueCase cases[] = {
      {"en", std::nullopt, true},
      {"en", QString(""), true},
      {"en", QString("abc"), true},
      {"en", QString("12abc"), true},
      {"en", QString(" 12"), true},
      {"en", QString("0"), true},
      {"en", QString("0.00"), true},
      {"en", QString("-0"), true},
      {"en", QString("5"), false},
      {"en", QString("12.5"), false},
      {"en", QString("1,250.5"), false},
      {"en", QString("-3"), false},
      {"de", QString("0,00"), true},
      {"de", QString("12,5"), false},
      {"de", QString("1.250,5"), false},
      {"de", QString("-2,5"), false},
      {"hi", QString("12,34,567.5"), false},
      {"ar", QString("12.5"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language.toStdString() + " " + c.value.value_or("(absent)").toStdString());
    setAppLanguage(c.language);
    EXPECT_EQ(valueIsNullOrInvalidOrZero(c.value), c.expected);
  }
}

TEST_F(ValueIsNullOrInvalidOrZeroTest, AFailureWhileReadingCountsAsInvalid) {
  ServiceRegistry::instance().reset();  // no UI preferences to read the language from
  EXPECT_TRUE(valueIsNullOrInvalidOrZero(QString("5")));
}

}  // namespace
