#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

// Reads typed members of a JSON object decoded by DartJson. A member of another type throws
// DartJsonException naming the key; absent and null members are none.
class JsonMemberReader {
 public:
  explicit JsonMemberReader(QVariantMap json) : m_json(std::move(json)) {}

  const QVariantMap& object() const { return m_json; }
  bool contains(const QString& key) const { return m_json.contains(key); }
  qint64 requiredInt(const QString& key) const;
  QString requiredText(const QString& key) const;
  bool requiredBool(const QString& key) const;
  std::optional<qint64> optionalInt(const QString& key) const;
  // An integer counts as a number too.
  std::optional<double> optionalNumber(const QString& key) const;
  std::optional<QString> optionalText(const QString& key) const;
  std::optional<bool> optionalBool(const QString& key) const;
  // The object of a member; throws when it is absent or of another type.
  QVariantMap requiredObject(const QString& key) const;

  // The text decoded as a JSON object; throws DartJsonException when it is not one. No message
  // quotes the text.
  static JsonMemberReader fromText(const QString& text);

 private:
  std::optional<QVariant> present(const QString& key) const;
  [[noreturn]] static void wrongType(const QString& key, const char* expected);

  QVariantMap m_json;
};
