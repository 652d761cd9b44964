/*
 * Builds the text of one JSON object by appending to a string of finished members. The add methods
 * encode their value and pass it to addRaw(), the one place that writes commas, quoted keys and
 * colons. text() puts the braces around a copy, so members can still be added afterwards. Repeated
 * keys are not detected and appear twice.
 */
#include "common/utils/dart_json_object_writer.h"

#include <cmath>

#include "common/utils/dart_json.h"
#include "common/utils/double_text.h"

// The json argument goes in unchanged, so it must already be a complete JSON value.
DartJsonObjectWriter& DartJsonObjectWriter::addRaw(const QString& key, const QString& json) {
  if (!m_members.isEmpty()) m_members += u',';
  m_members += DartJson::quote(key);
  m_members += u':';
  m_members += json;
  return *this;
}

DartJsonObjectWriter& DartJsonObjectWriter::addString(const QString& key, const QString& value) {
  return addRaw(key, DartJson::quote(value));
}

DartJsonObjectWriter& DartJsonObjectWriter::addInt(const QString& key, qint64 value) {
  return addRaw(key, QString::number(value));
}

DartJsonObjectWriter& DartJsonObjectWriter::addDouble(const QString& key, double value) {
  // Checked before anything is appended, so a refused number leaves the writer as it was.
  if (!std::isfinite(value)) {
    throw DartJsonException("Converting object to an encodable object failed: " +
                            doubleToShortestText(value).toStdString());
  }
  return addRaw(key, doubleToShortestText(value));
}

DartJsonObjectWriter& DartJsonObjectWriter::addBool(const QString& key, bool value) {
  return addRaw(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

DartJsonObjectWriter& DartJsonObjectWriter::addNull(const QString& key) {
  return addRaw(key, QStringLiteral("null"));
}

DartJsonObjectWriter& DartJsonObjectWriter::addObject(const QString& key,
                                                      const DartJsonObjectWriter& object) {
  // Takes the nested object's text as it stands now; members added to it later do not appear here.
  return addRaw(key, object.text());
}

QString DartJsonObjectWriter::text() const { return u'{' + m_members + u'}'; }
