#pragma once

#include <QString>
#include <memory>
#include <optional>

// A number format of one locale: the locale's symbols with the digits 0 to 9, halves rounded away
// from zero. Made by `CurrentLocale`; a copy is independent of the original.
class NumberFormat {
 public:
  // The locale's standard decimal pattern ("#,##,##0.###" in Hindi).
  static NumberFormat decimalPattern(const QString& localeCode);
  // An explicit pattern ("#,##0.00") with the locale's symbols.
  static NumberFormat pattern(const QString& localeCode, const QString& pattern);
  // The locale's short compact form (250K). It formats only: `parse` always answers none.
  static NumberFormat compact(const QString& localeCode);

  NumberFormat(const NumberFormat& other);
  NumberFormat& operator=(const NumberFormat& other);
  NumberFormat(NumberFormat&&) noexcept;
  NumberFormat& operator=(NumberFormat&&) noexcept;
  ~NumberFormat();

  // Pattern-based formats only: the compact form throws std::logic_error.
  void setMinimumFractionDigits(int digits);
  void setMaximumFractionDigits(int digits);
  // Replaces the locale's decimal and grouping marks.
  void setSeparators(const QString& decimalSeparator, const QString& groupingSeparator);

  QString format(double value) const;
  // The number that the whole text spells, grouping marks skipped; none when any of it is not
  // part of the number.
  std::optional<double> parse(const QString& text) const;
  QString decimalSeparator() const;

 private:
  struct Impl;
  explicit NumberFormat(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> m_impl;
};
