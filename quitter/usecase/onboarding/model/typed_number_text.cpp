#include "quitter/usecase/onboarding/model/typed_number_text.h"

#include <cmath>

namespace {
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
}  // namespace

TypedNumberText::TypedNumberText(Kind kind, NumberFormat format, double initialValue)
    : m_kind(kind),
      m_format(std::move(format)),
      m_zero(m_format.format(0)),
      m_decimalSeparator(m_format.decimalSeparator()) {
  // Whatever the locale puts between digit groups (marks of direction included).
  const QString grouped = m_format.format(1234567);
  for (QChar c : grouped) {
    if (!isAsciiDigit(c)) m_groupingMarks.insert(c);
  }
  const double initial = kind == Kind::count ? std::trunc(initialValue) : initialValue;
  m_text = m_format.format(initial);
  m_value = read(m_text).value_or(0);
}

QString TypedNumberText::digitText(int digit) const { return m_format.format(digit); }

bool TypedNumberText::typeDigit(int digit) {
  const QString typed = digitText(digit);
  const bool replacesZero =
      m_text.startsWith(m_zero) && (m_kind == Kind::count || !m_text.contains(m_decimalSeparator));
  return update(replacesZero ? typed : m_text + typed);
}

bool TypedNumberText::typeDecimalSeparator() {
  if (m_kind != Kind::price || m_text.contains(m_decimalSeparator)) return false;
  return update(m_text + m_decimalSeparator);
}

bool TypedNumberText::deleteLast() {
  return update(m_text.size() <= 1 ? m_zero : m_text.left(m_text.size() - 1));
}

bool TypedNumberText::update(const QString& candidate) {
  const std::optional<double> parsed = read(candidate);
  if (!parsed) return false;
  if (m_kind == Kind::count) {
    if (candidate.size() > kMaxCountLength) return false;
    m_text = candidate;
    m_value = std::trunc(*parsed);
    return true;
  }
  const qsizetype separator = candidate.indexOf(m_decimalSeparator);
  const QString decimals =
      separator < 0 ? QString() : candidate.mid(separator + m_decimalSeparator.size());
  if (decimals.size() > kMaxPriceDecimals) return false;
  // A separator or a trailing decimal zero just typed would vanish from the formatted number.
  const bool keepAsTyped =
      candidate.endsWith(m_decimalSeparator) || (!decimals.isEmpty() && candidate.endsWith(m_zero));
  const QString shown = keepAsTyped ? candidate : m_format.format(*parsed);
  if (shown.size() > kMaxPriceLength) return false;
  m_text = shown;
  m_value = *parsed;
  return true;
}

std::optional<double> TypedNumberText::read(const QString& text) const {
  const qsizetype separator = text.indexOf(m_decimalSeparator);
  const QString whole = separator < 0 ? text : text.left(separator);
  const QString decimals =
      separator < 0 ? QString() : text.mid(separator + m_decimalSeparator.size());
  QString digits;
  for (QChar c : whole) {
    if (isAsciiDigit(c)) {
      digits += c;
    } else if (!m_groupingMarks.contains(c)) {
      return std::nullopt;
    }
  }
  if (digits.isEmpty()) return std::nullopt;
  for (QChar c : decimals) {
    if (!isAsciiDigit(c)) return std::nullopt;
  }
  if (!decimals.isEmpty()) digits += m_decimalSeparator + decimals;
  return m_format.parse(digits);
}
