#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// Records kept as one compact JSON object per line: a person reads them with any text tool,
// and a torn last line (the process died while writing) loses only that record.
namespace JsonLinesFile {
// Appends the record with a "time" member (UTC, milliseconds) in front; false, and the file as it
// was, when the record cannot be written whole (a full disk).
bool append(const QString& path, QJsonObject record);
// The records of the file in order; lines that are not JSON objects are skipped.
QList<QJsonObject> read(const QString& path);
}  // namespace JsonLinesFile
