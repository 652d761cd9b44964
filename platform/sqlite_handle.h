#pragma once

struct sqlite3;
class QSqlDatabase;

// The SQLite connection under a Qt SQL connection, for what the driver does not offer.
namespace SqliteHandle {
// Null when `db` is not an open SQLite connection.
sqlite3* of(const QSqlDatabase& db);
}  // namespace SqliteHandle
