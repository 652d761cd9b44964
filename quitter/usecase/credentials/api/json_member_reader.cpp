#include "quitter/usecase/credentials/api/json_member_reader.h"

#include "common/utils/dart_json.h"

qint64 JsonMemberReader::requiredInt(const QString& key) const {
  const std::optional<qint64> value = optionalInt(key);
  if (!value) wrongType(key, "an integer");
  return *value;
}

QString JsonMemberReader::requiredText(const QString& key) const {
  const std::optional<QString> value = optionalText(key);
  if (!value) wrongType(key, "a text");
  return *value;
}

bool JsonMemberReader::requiredBool(const QString& key) const {
  const std::optional<bool> value = optionalBool(key);
  if (!value) wrongType(key, "a boolean");
  return *value;
}

std::optional<qint64> JsonMemberReader::optionalInt(const QString& key) const {
  const std::optional<QVariant> value = present(key);
  if (!value) return std::nullopt;
  if (!DartJson::isInteger(*value)) wrongType(key, "an integer");
  return value->toLongLong();
}

std::optional<double> JsonMemberReader::optionalNumber(const QString& key) const {
  const std::optional<QVariant> value = present(key);
  if (!value) return std::nullopt;
  if (!DartJson::isInteger(*value) && !DartJson::isDouble(*value)) wrongType(key, "a number");
  return value->toDouble();
}

std::optional<QString> JsonMemberReader::optionalText(const QString& key) const {
  const std::optional<QVariant> value = present(key);
  if (!value) return std::nullopt;
  if (value->typeId() != QMetaType::QString) wrongType(key, "a text");
  return value->toString();
}

std::optional<bool> JsonMemberReader::optionalBool(const QString& key) const {
  const std::optional<QVariant> value = present(key);
  if (!value) return std::nullopt;
  if (value->typeId() != QMetaType::Bool) wrongType(key, "a boolean");
  return value->toBool();
}

QVariantMap JsonMemberReader::requiredObject(const QString& key) const {
  const std::optional<QVariant> value = present(key);
  if (!value || value->typeId() != QMetaType::QVariantMap) wrongType(key, "an object");
  return value->toMap();
}

JsonMemberReader JsonMemberReader::fromText(const QString& text) {
  QVariant decoded;
  try {
    decoded = DartJson::decode(text.toUtf8());
  } catch (const DartJsonException&) {
    // The parser's message quotes the text near the fault, and these texts carry tokens.
    throw DartJsonException("not valid JSON");
  }
  if (decoded.typeId() != QMetaType::QVariantMap) throw DartJsonException("not a JSON object");
  return JsonMemberReader(decoded.toMap());
}

std::optional<QVariant> JsonMemberReader::present(const QString& key) const {
  const auto found = m_json.constFind(key);
  if (found == m_json.constEnd() || DartJson::isNull(*found)) return std::nullopt;
  return *found;
}

void JsonMemberReader::wrongType(const QString& key, const char* expected) {
  throw DartJsonException("\"" + key.toStdString() + "\" is not " + expected);
}
