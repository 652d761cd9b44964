#pragma once

#include <QString>

#include "common/utils/text_input_formatter.h"

// What a money field accepts: digits and one decimal separator (either of "." and "," types the
// app locale's), at most two decimals. The separators are those of the app locale when the
// formatter is made.
class MoneyInputFormatter : public TextInputFormatter {
 public:
  MoneyInputFormatter();

  TextEditingValue formatEditUpdate(const TextEditingValue& oldValue,
                                    const TextEditingValue& newValue) const override;

  QString decimalSeparator() const { return m_decimalSeparator; }
  QString thousandSeparator() const { return m_thousandSeparator; }

 private:
  bool allInsertedCharactersAreValid(const QString& text) const;
  bool hasMoreThanTwoDecimals(const QString& text) const;

  QString m_decimalSeparator;
  QString m_thousandSeparator;
};
