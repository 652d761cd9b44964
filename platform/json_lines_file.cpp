#include "platform/json_lines_file.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>

bool JsonLinesFile::append(const QString& path, QJsonObject record) {
  record.insert("time", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
  QFile file(path);
  if (!file.open(QIODevice::Append | QIODevice::WriteOnly)) return false;
  const QByteArray line = QJsonDocument(record).toJson(QJsonDocument::Compact) + "\n";
  return file.write(line) == line.size();
}

QList<QJsonObject> JsonLinesFile::read(const QString& path) {
  QList<QJsonObject> records;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return records;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QJsonDocument document = QJsonDocument::fromJson(line);
    if (document.isObject()) records.append(document.object());
  }
  return records;
}
