#include "common/utils/double_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

QString doubleToShortestText(double value) {
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
  if (value == 0) return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

  // Shortest round-trip digits in scientific form: "d.ddde±x".
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
  const std::string scientific(buffer, result.ptr);
  const auto e = scientific.find('e');
  std::string digits = scientific.substr(0, e);
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  const int k = static_cast<int>(digits.size());
  const int n = exponent + 1;  // position of the decimal mark after the first n digits

  std::string text;
  if (k <= n && n <= 21) {
    text = digits + std::string(n - k, '0') + ".0";
  } else if (0 < n && n <= 21) {
    text = digits.substr(0, n) + "." + digits.substr(n);
  } else if (-6 < n && n <= 0) {
    text = "0." + std::string(-n, '0') + digits;
  } else {
    text = digits.substr(0, 1);
    if (k > 1) text += "." + digits.substr(1);
    text += (exponent < 0 ? "e-" : "e+") + std::to_string(std::abs(exponent));
  }
  return QString::fromLatin1((value < 0 ? "-" : "") + text);
}
