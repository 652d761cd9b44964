#pragma once

#include <QString>

// Writes one JSON object as Dart's encoder does: members in the order they are added, no
// spaces, doubles in Dart's notation ("5.0"). Qt's JSON objects sort their keys, so contract
// texts whose member order matters are written with this.
class DartJsonObjectWriter {
 public:
  DartJsonObjectWriter& addString(const QString& key, const QString& value);
  DartJsonObjectWriter& addInt(const QString& key, qint64 value);
  // Throws DartJsonException for NaN and the infinities, which JSON cannot hold.
  DartJsonObjectWriter& addDouble(const QString& key, double value);
  DartJsonObjectWriter& addBool(const QString& key, bool value);
  DartJsonObjectWriter& addNull(const QString& key);
  DartJsonObjectWriter& addObject(const QString& key, const DartJsonObjectWriter& object);

  QString text() const;

 private:
  DartJsonObjectWriter& addRaw(const QString& key, const QString& json);
  QString m_members;
};
