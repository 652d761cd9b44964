#include "platform/preference_file_reader.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include "platform/preference_value_codec.h"
#include "platform/sqlite_busy_wait.h"

std::optional<QString> PreferenceFileReader::readString(const QString& databasePath,
                                                        const QString& key) {
  // SQLite would make an empty file where none is.
  if (!QFileInfo(databasePath).isFile()) return std::nullopt;
  const QString name = "prefs-file-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
  std::optional<QString> result;
  // The connection's busy handler points at it while the connection is open.
  const SqliteBusyWait busyWait;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
    db.setConnectOptions("QSQLITE_OPEN_READONLY");
    db.setDatabaseName(databasePath);
    if (db.open() && busyWait.installOn(db)) {
      QSqlQuery query(db);
      query.setForwardOnly(true);
      query.prepare("SELECT type, value FROM preferences WHERE key = ?");
      query.addBindValue(key);
      if (query.exec() && query.next() && query.value(0).toInt() == PreferenceValueCodec::kString) {
        const QVariant value =
            PreferenceValueCodec::decode(PreferenceValueCodec::kString, query.value(1));
        if (value.isValid()) result = value.toString();
      }
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
  return result;
}
