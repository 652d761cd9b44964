#include "platform/json_lines_file.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>

bool JsonLinesFile::append(const QString& path, QJsonObject record) {
  record.insert("time", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
  QFile file(path);
  // Written through, so that a full disk is reported here and not lost in the close.
  if (!file.open(QIODevice::Append | QIODevice::ReadWrite | QIODevice::Unbuffered)) return false;
  const qint64 end = file.size();
  QByteArray line = QJsonDocument(record).toJson(QJsonDocument::Compact) + "\n";
  // After a torn last line the record starts a line of its own, or it would be lost with it.
  char last = '\n';
  if (end > 0 && file.seek(end - 1) && file.getChar(&last) && last != '\n') line.prepend('\n');
  if (file.write(line) == line.size()) return true;
  // The part of the line that fitted goes again.
  file.resize(end);
  return false;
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
