#include "common/infrastructure/locale/money_input_formatter.h"

#include <algorithm>

#include "common/infrastructure/locale/current_locale.h"

namespace {
constexpr int kMaxDecimals = 2;
}  // namespace

MoneyInputFormatter::MoneyInputFormatter() {
  const CurrentLocale locale;
  m_decimalSeparator = locale.getDecimalSeparator();
  m_thousandSeparator = locale.getThousandSeparator();
}

bool MoneyInputFormatter::allInsertedCharactersAreValid(const QString& text) const {
  int separators = 0;
  for (const QChar c : text) {
    if (c == '.' || c == ',') {
      ++separators;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return separators <= 1;
}

bool MoneyInputFormatter::hasMoreThanTwoDecimals(const QString& text) const {
  const int separator = text.indexOf(m_decimalSeparator);
  return separator >= 0 &&
         text.size() - (separator + m_decimalSeparator.size()) > kMaxDecimals;
}

TextEditingValue MoneyInputFormatter::formatEditUpdate(const TextEditingValue& oldValue,
                                                       const TextEditingValue& newValue) const {
  QString text = newValue.text;
  // Both keys type the decimal separator.
  if (text.contains(m_thousandSeparator)) text.replace(m_thousandSeparator, m_decimalSeparator);
  if (!allInsertedCharactersAreValid(text)) return oldValue;

  int selectionBase = newValue.selectionBase;
  int selectionExtent = newValue.selectionExtent;
  if (text == m_decimalSeparator) {
    text = "0" + m_decimalSeparator;
    selectionBase = selectionExtent = static_cast<int>(text.size());
  }
  if (hasMoreThanTwoDecimals(text)) {
    const int before = static_cast<int>(text.size());
    text.truncate(text.indexOf(m_decimalSeparator) + m_decimalSeparator.size() + kMaxDecimals);
    const int after = static_cast<int>(text.size());
    selectionBase = selectionExtent = std::max(0, std::min(after, 2 * after - before + 1));
  }
  return TextEditingValue{text, selectionBase, selectionExtent, -1, -1};
}
