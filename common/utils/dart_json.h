#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <stdexcept>

// JSON read and written the way the Dart side of the system does, for texts that are contracts
// with the companions and the back end. Reading keeps integers and floating-point numbers apart
// ("5" is an integer, "5.0" and "1e2" are doubles), which Qt's own JSON classes do not.
class DartJson {
 public:
  // Objects become QVariantMap, arrays QVariantList, integers qint64, other numbers double,
  // null a null QVariant of type std::nullptr_t. Throws DartJsonException for text that is not
  // JSON, and for arrays and objects nested more than kMaxDepth deep.
  static constexpr int kMaxDepth = 512;
  static QVariant decode(const QByteArray& text);

  // A JSON string literal escaped as Dart's encoder does it (quotes included).
  static QString quote(const QString& text);

  // True when the decoded value is a JSON integer (not a double, even an integral one).
  static bool isInteger(const QVariant& value);
  static bool isDouble(const QVariant& value);
  static bool isNull(const QVariant& value);
};

class DartJsonException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
