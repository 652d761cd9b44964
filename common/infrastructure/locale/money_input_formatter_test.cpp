#include "common/infrastructure/locale/money_input_formatter.h"

#include "testing/common/app_language_test.h"

namespace {

TextEditingValue typed(const QString& text, int caret) { return {text, caret, caret, -1, -1}; }

struct EditCase {
  const char* what;
  TextEditingValue before;
  TextEditingValue after;
  TextEditingValue expected;
};

class MoneyInputFormatterTest : public AppLanguageTest {};

TEST_F(MoneyInputFormatterTest, SeparatorsAreTakenFromTheAppLanguageWhenMade) {
  setAppLanguage(QString("de"));
  const MoneyInputFormatter german;
  setAppLanguage(QString("en"));
  const MoneyInputFormatter english;
  EXPECT_EQ(german.decimalSeparator(), ",");
  EXPECT_EQ(german.thousandSeparator(), ".");
  EXPECT_EQ(english.decimalSeparator(), ".");
  EXPECT_EQ(english.thousandSeparator(), ",");
}

TEST_F(MoneyInputFormatterTest, EditsInALanguageWithADecimalComma) {
  setAppLanguage(QString("de"));
  const MoneyInputFormatter formatter;
  const EditCase cases[] = {
      {"the dot key types the comma", typed("1", 1), typed("1.", 2), typed("1,", 2)},
      {"1.5 shows 1,5", typed("1", 1), typed("1.5", 3), typed("1,5", 3)},
      {"digits pass", typed("1,", 2), typed("1,5", 3), typed("1,5", 3)},
      {"a second separator is refused", typed("1,5", 3), typed("1,5,", 4), typed("1,5", 3)},
      {"a second separator by the other key too", typed("1,5", 3), typed("1,5.", 4),
       typed("1,5", 3)},
      {"a lone separator becomes 0,", typed("", 0), typed(",", 1), typed("0,", 2)},
      {"also from the dot key", typed("", 0), typed(".", 1), typed("0,", 2)},
      {"a third decimal is cut", typed("1,25", 4), typed("1,257", 5), typed("1,25", 4)},
      {"a pasted tail is cut", typed("", 0), typed("12,3456", 7), typed("12,34", 4)},
      {"a letter is refused", typed("12", 2), typed("12a", 3), typed("12", 2)},
      {"a minus is refused", typed("12", 2), typed("-12", 1), typed("12", 2)},
      {"a space is refused", typed("12", 2), typed("1 2", 2), typed("12", 2)},
      {"clearing the field is allowed", typed("12", 2), typed("", 0), typed("", 0)},
      {"the composing range is dropped", typed("1", 1), TextEditingValue{"12", 2, 2, 0, 2},
       typed("12", 2)},
      {"a selection stays", typed("123", 3), TextEditingValue{"1234", 1, 3, -1, -1},
       TextEditingValue{"1234", 1, 3, -1, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TextEditingValue result = formatter.formatEditUpdate(c.before, c.after);
    EXPECT_EQ(result.text, c.expected.text);
    EXPECT_EQ(result.selectionBase, c.expected.selectionBase);
    EXPECT_EQ(result.selectionExtent, c.expected.selectionExtent);
    EXPECT_EQ(result.composingStart, -1);
    EXPECT_EQ(result.composingEnd, -1);
  }
}

TEST_F(MoneyInputFormatterTest, EditsInALanguageWithADecimalDot) {
  setAppLanguage(QString("en"));
  const MoneyInputFormatter formatter;
  const EditCase cases[] = {
      {"the comma key types the dot", typed("1", 1), typed("1,5", 3), typed("1.5", 3)},
      {"a lone separator becomes 0.", typed("", 0), typed(",", 1), typed("0.", 2)},
      {"a third decimal is cut", typed("9.99", 4), typed("9.999", 5), typed("9.99", 4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(formatter.formatEditUpdate(c.before, c.after), c.expected);
  }
}

}  // namespace
