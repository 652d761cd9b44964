#pragma once

#include <QSet>
#include <QString>
#include <optional>

#include "common/infrastructure/locale/number_format.h"

// What the onboarding keypad types: the text the page shows and the number it spells. A count
// takes up to three digits and is shown as typed; a price takes up to two decimals, is regrouped
// as it is typed and never shows more than 20 characters. The text is read back by this class
// itself, so its own regrouped forms ("1,2345" after a fifth digit, "1,23" after a backspace)
// always read, where the locale's parser would refuse a misplaced grouping mark.
class TypedNumberText {
 public:
  enum class Kind { count, price };

  static constexpr int kMaxCountLength = 3;
  static constexpr int kMaxPriceLength = 20;
  static constexpr int kMaxPriceDecimals = 2;

  // `format` is the app locale's number format; the text starts as `initialValue` in it.
  TypedNumberText(Kind kind, NumberFormat format, double initialValue);

  // Each answers whether the new text was accepted; a refused key leaves the text as it was.
  bool typeDigit(int digit);
  // Prices only.
  bool typeDecimalSeparator();
  bool deleteLast();

  const QString& text() const { return m_text; }
  // A count is truncated to a whole number.
  double value() const { return m_value; }
  // Anything but zero can be taken forward.
  bool isValid() const { return m_value != 0; }
  const QString& decimalSeparator() const { return m_decimalSeparator; }
  // The digit as the keypad shows it.
  QString digitText(int digit) const;

 private:
  bool update(const QString& candidate);
  // The number a text of this class spells, grouping marks anywhere in the whole part.
  std::optional<double> read(const QString& text) const;

  Kind m_kind;
  NumberFormat m_format;
  QString m_zero;
  QString m_decimalSeparator;
  QSet<QChar> m_groupingMarks;
  QString m_text;
  double m_value = 0;
};
