#include "platform/preference_file_reader.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <limits>
#include <sqlite3.h>

#include "platform/preference_value_codec.h"
#include "platform/sqlite_handle.h"
#include "platform/sqlite_busy_wait.h"

namespace {

// The size of a row's stored value, from the row's header: a large value is not read to learn
// it. Above any cap when it cannot be told.
qint64 storedPreferenceBytes(const QSqlDatabase& db, qint64 rowid) {
  sqlite3_blob* blob = nullptr;
  if (sqlite3_blob_open(SqliteHandle::of(db), "main", "preferences", "value", rowid, 0, &blob) !=
      SQLITE_OK) {
    sqlite3_blob_close(blob);
    return std::numeric_limits<qint64>::max();
  }
  const qint64 bytes = sqlite3_blob_bytes(blob);
  sqlite3_blob_close(blob);
  return bytes;
}

}  // namespace

std::optional<QString> PreferenceFileReader::readString(const QString& databasePath,
                                                        const QString& key) {
  // SQLite would make an empty file where none is.
  if (!QFileInfo(databasePath).isFile()) return std::nullopt;
  const QString name = "prefs-file-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
  std::optional<QString> result;
  // The connection's busy handler points at it while the connection is open.
  const SqliteBusyWait busyWait(kBusyBudget);
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
    db.setConnectOptions("QSQLITE_OPEN_READONLY");
    db.setDatabaseName(databasePath);
    if (db.open() && busyWait.installOn(db)) {
      QSqlQuery query(db);
      query.setForwardOnly(true);
      // One snapshot for the size and the value.
      query.exec("BEGIN");
      query.prepare("SELECT rowid, type FROM preferences WHERE key = ?");
      query.addBindValue(key);
      if (query.exec() && query.next() &&
          query.value(1).toInt() == PreferenceValueCodec::kString &&
          storedPreferenceBytes(db, query.value(0).toLongLong()) <= kMaxValueBytes) {
        query.finish();
        query.prepare("SELECT value FROM preferences WHERE key = ?");
        query.addBindValue(key);
        if (query.exec() && query.next()) {
          const QVariant value =
              PreferenceValueCodec::decode(PreferenceValueCodec::kString, query.value(0));
          if (value.isValid()) result = value.toString();
        }
      }
      query.finish();
      query.exec("COMMIT");
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
  return result;
}
