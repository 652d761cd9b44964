#include "platform/preference_store.h"

#include <QCoro/QCoroFuture>
#include <QFile>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThreadPool>
#include <QUrl>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>
#include <QtDebug>
#include <algorithm>
#include <sqlite3.h>
#include <utility>

#include "platform/app_paths.h"
#include "platform/crash_reporter.h"
#include "platform/platform_log.h"
#include "platform/preference_value_codec.h"
#include "platform/sqlite_damage.h"
#include "platform/sqlite_handle.h"

namespace {

const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value TEXT NOT NULL)";

int sqliteCode(const QSqlError& error) {
  bool ok = false;
  const int code = error.nativeErrorCode().toInt(&ok);
  return ok ? (code & 0xff) : SQLITE_ERROR;
}

bool isBusy(const QSqlError& error) {
  const int code = sqliteCode(error);
  return error.isValid() && (code == SQLITE_BUSY || code == SQLITE_LOCKED);
}

QSqlError storeError(const QString& text, int code) {
  return QSqlError(QStringLiteral("preference store"), text, QSqlError::ConnectionError,
                   QString::number(code));
}

// The wait for a lock is in place before the first statement, the journal-mode switch included.
QSqlError openConnection(const QString& name, const QString& path, const SqliteBusyWait& busyWait,
                         bool asItIs = false) {
  QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
  if (asItIs) {
    // Read-only, no lock, no log: what a folder that cannot be written still allows.
    QUrl uri = QUrl::fromLocalFile(path);
    uri.setQuery("immutable=1");
    db.setConnectOptions("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI");
    db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
  } else {
    db.setDatabaseName(path);
  }
  if (!db.open()) return db.lastError();
  if (!busyWait.installOn(db)) return storeError("not an SQLite connection", SQLITE_MISUSE);
  return {};
}

// Switches to WAL. SQLite fails the switch of a file that another connection is reading as busy
// at once, without waiting (as it would risk a deadlock): that wait is here.
bool switchToWal(QSqlQuery& query, const SqliteBusyWait& busyWait) {
  for (int attempt = 0;; ++attempt) {
    if (query.exec("PRAGMA journal_mode=WAL")) return true;
    if (!isBusy(query.lastError()) || !busyWait.waitBeforeRetry(attempt)) return false;
  }
}

// The durable settings: WAL, and FULL sync so a completed write survives a crash of the process
// or of the machine. What a write replaces or removes is zeroed, not left in the file's free
// space (a secret that moved to the secure store must not stay behind).
QSqlError configureConnection(const QString& name, const SqliteBusyWait& busyWait) {
  QSqlQuery query(QSqlDatabase::database(name));
  if (!switchToWal(query, busyWait)) return query.lastError();
  for (const char* statement : {"PRAGMA synchronous=FULL", "PRAGMA secure_delete=ON", kSchema}) {
    if (!query.exec(statement)) return query.lastError();
  }
  return {};
}

void closeConnection(const QString& name) {
  { QSqlDatabase::database(name, false).close(); }
  QSqlDatabase::removeDatabase(name);
}

// One key's stored value (invalid when absent or of another type), changed by `change` when
// there is one; inside one transaction that holds the write lock from the start.
QSqlError readAndChangeStored(const QString& connection, const QString& key, int type,
                              const std::function<QVariant(QVariant)>& change, QVariant& result) {
  QSqlQuery query(QSqlDatabase::database(connection));
  if (!query.exec(change ? "BEGIN IMMEDIATE" : "BEGIN")) return query.lastError();
  const QSqlError error = [&] {
    query.prepare("SELECT type, value FROM preferences WHERE key = ?");
    query.addBindValue(key);
    if (!query.exec()) return query.lastError();
    QVariant current;
    if (query.next() && query.value(0).toInt() == type) {
      current = PreferenceValueCodec::decode(type, query.value(1));
    }
    query.finish();
    if (!change) {
      result = current;
      return QSqlError();
    }
    const QVariant next = change(current);
    query.prepare("INSERT OR REPLACE INTO preferences(key, type, value) VALUES (?, ?, ?)");
    query.addBindValue(key);
    query.addBindValue(type);
    query.addBindValue(PreferenceValueCodec::encode(type, next));
    if (!query.exec()) return query.lastError();
    result = next;
    return QSqlError();
  }();
  if (!error.isValid() && query.exec("COMMIT")) return {};
  const QSqlError failure = error.isValid() ? error : query.lastError();
  query.exec("ROLLBACK");
  return failure;
}

void reportPreferenceWriteFailure(const QString& path, const QSqlError& error) {
  CrashReporter::instance().recordNonFatal("A preference write failed",
                                           path + ": " + error.text());
}

}  // namespace

PreferenceStore::PreferenceStore(const QString& databasePath, QObject* parent)
    : PreferenceStore(databasePath, SqliteBusyWait(), parent) {}

PreferenceStore::PreferenceStore(const QString& databasePath, SqliteBusyWait busyWait,
                                 QObject* parent)
    : QObject(parent),
      m_path(databasePath),
      m_connectionName("prefs-" + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_busyWait(std::make_shared<const SqliteBusyWait>(std::move(busyWait))),
      m_writer(std::make_unique<QThreadPool>()) {
  // One writer thread that never expires: its connection stays on the thread that opened it.
  m_writer->setMaxThreadCount(1);
  m_writer->setExpiryTimeout(-1);
  QSqlError error = loadAll(false);
  if (SqliteDamage::isDamage(error)) {
    if (!moveAside(error.text())) {
      refuseWrites("The damaged preference database cannot be moved aside", error);
      return;
    }
    error = loadAll(false);
  }
  if (error.isValid() && !isBusy(error) && !QFile::exists(m_path + "-wal")) {
    // SQLite opens a WAL store only where it can make the log's index; without a log the file
    // holds everything and is read as it is.
    QHash<QString, Value> partial = std::exchange(m_values, {});
    if (loadAll(true).isValid()) m_values = std::move(partial);
  }
  if (error.isValid()) refuseWrites("The preference database cannot be used whole", error);
}

PreferenceStore::~PreferenceStore() {
  const QString name = m_connectionName + "-writer";
  (void)QtConcurrent::run(m_writer.get(), [name] {
    if (QSqlDatabase::contains(name)) closeConnection(name);
  });
  m_writer->waitForDone();
}

QString PreferenceStore::defaultPath() { return AppPaths::home() + "/preferences.sqlite"; }

void PreferenceStore::prepareFiles() const {
  // Private to the owner. SQLite gives the "-wal" and "-shm" files the database file's mode.
  const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  QFile file(m_path);
  if (!file.exists() && file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly)) {
    file.close();
  }
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const QString path = m_path + suffix;
    if (QFile::exists(path) && QFile::permissions(path) != ownerOnly) {
      QFile::setPermissions(path, ownerOnly);
    }
  }
}

QSqlError PreferenceStore::loadAll(bool asItIs) {
  prepareFiles();
  const QString name = m_connectionName + "-reader";
  const QSqlError error = readAll(name, asItIs);
  closeConnection(name);
  return error;
}

QSqlError PreferenceStore::readAll(const QString& connection, bool asItIs) {
  if (QSqlError opened = openConnection(connection, m_path, *m_busyWait, asItIs);
      opened.isValid()) {
    return opened;
  }
  // Closing must neither fold the log into the file nor delete it: the file may be damaged.
  sqlite3_db_config(SqliteHandle::of(QSqlDatabase::database(connection)),
                    SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (QSqlError checked = SqliteDamage::quickCheck(QSqlDatabase::database(connection)); checked.isValid()) return checked;
  // A store that cannot be written is still read.
  QSqlError writeProblem = asItIs ? QSqlError() : configureConnection(connection, *m_busyWait);
  if (SqliteDamage::isDamage(writeProblem)) return writeProblem;
  // Another program's table of that name: its rows are not preferences, and ours would not fit.
  if (QSqlError columns = SqliteDamage::checkColumns(QSqlDatabase::database(connection),
                                                     "preferences", {"key", "type", "value"});
      columns.isValid()) {
    return columns;
  }
  if (!asItIs && !writeProblem.isValid() &&
      sqlite3_db_readonly(SqliteHandle::of(QSqlDatabase::database(connection)), "main") == 1) {
    writeProblem = storeError("the file cannot be written", SQLITE_READONLY);
  }

  QSqlQuery query(QSqlDatabase::database(connection));
  query.setForwardOnly(true);
  if (!query.exec("SELECT key, type, value FROM preferences")) {
    // A file that could not be set up has no table yet: that is the problem to tell.
    return SqliteDamage::isDamage(query.lastError()) || !writeProblem.isValid() ? query.lastError()
                                                                  : writeProblem;
  }
  while (query.next()) {
    const auto type = static_cast<Type>(query.value(1).toInt());
    const QVariant value = PreferenceValueCodec::decode(static_cast<int>(type), query.value(2));
    // A type written by a newer version, or a damaged value: left alone.
    if (!value.isValid()) continue;
    m_values.insert(query.value(0).toString(), Value{type, value});
  }
  // The rows stop at a damaged page as they stop at the end: only the error tells them apart.
  if (query.lastError().isValid()) return query.lastError();
  return writeProblem;
}

bool PreferenceStore::moveAside(const QString& reason) {
  const std::optional<QString> aside = SqliteDamage::moveAside(m_path);
  if (!aside) return false;
  m_values.clear();
  m_recoveredFromDamage = true;
  CrashReporter::instance().recordNonFatal("Damaged preference database",
                                           reason + "; moved aside to " + *aside);
  return true;
}

void PreferenceStore::refuseWrites(const QString& why, const QSqlError& error) {
  m_problem = why + ": " + error.text();
  qCWarning(lcPlatform).noquote() << m_path << "is kept as it is and not written:" << m_problem;
  CrashReporter::instance().recordNonFatal(why, m_path + ": " + error.text());
}

template <class T>
std::optional<T> PreferenceStore::typed(const QString& key, Type type) const {
  auto it = m_values.constFind(key);
  if (it == m_values.constEnd() || it->type != type) return std::nullopt;
  return it->value.value<T>();
}

std::optional<bool> PreferenceStore::getBool(const QString& key) const {
  return typed<bool>(key, Type::Bool);
}
std::optional<qint64> PreferenceStore::getInt(const QString& key) const {
  return typed<qint64>(key, Type::Int);
}
std::optional<double> PreferenceStore::getDouble(const QString& key) const {
  return typed<double>(key, Type::Double);
}
std::optional<QString> PreferenceStore::getString(const QString& key) const {
  return typed<QString>(key, Type::String);
}
std::optional<QStringList> PreferenceStore::getStringList(const QString& key) const {
  return typed<QStringList>(key, Type::StringList);
}
bool PreferenceStore::containsKey(const QString& key) const { return m_values.contains(key); }
QStringList PreferenceStore::getKeys() const { return m_values.keys(); }

QCoro::Task<bool> PreferenceStore::setBool(const QString& key, bool value) {
  return write(key, Type::Bool, value);
}
QCoro::Task<bool> PreferenceStore::setInt(const QString& key, qint64 value) {
  return write(key, Type::Int, value);
}
QCoro::Task<bool> PreferenceStore::setDouble(const QString& key, double value) {
  return write(key, Type::Double, value);
}
QCoro::Task<bool> PreferenceStore::setString(const QString& key, const QString& value) {
  // Bound as SQL NULL a null string would be refused by the file after memory took it.
  return write(key, Type::String, value.isNull() ? QStringLiteral("") : value);
}
QCoro::Task<bool> PreferenceStore::setStringList(const QString& key, const QStringList& value) {
  return write(key, Type::StringList, value);
}

QCoro::Task<bool> PreferenceStore::write(QString key, Type type, QVariant value) {
  if (isReadOnly() || !key.isValidUtf16()) co_return false;
  const QVariant stored = PreferenceValueCodec::encode(static_cast<int>(type), value);
  // A null key would be bound as SQL NULL.
  const QString boundKey = key.isNull() ? QStringLiteral("") : key;
  const Change change = changeInMemory({key}, Value{type, std::move(value)});
  const QPointer<PreferenceStore> self(this);
  std::function<QSqlError(const QString&)> job = [boundKey, type,
                                                  stored](const QString& connection) {
    QSqlQuery query(QSqlDatabase::database(connection));
    query.prepare("INSERT OR REPLACE INTO preferences(key, type, value) VALUES (?, ?, ?)");
    query.addBindValue(boundKey);
    query.addBindValue(static_cast<int>(type));
    query.addBindValue(stored);
    return query.exec() ? QSqlError() : query.lastError();
  };
  const bool written = co_await runOnWriter(std::move(job));
  if (!written && self) undo(change);
  co_return written;
}

PreferenceStore::Change PreferenceStore::changeInMemory(const QStringList& keys,
                                                        const std::optional<Value>& value) {
  Change change{++m_changes, {}};
  for (const QString& key : keys) {
    const auto current = m_values.constFind(key);
    change.before.insert(key, current == m_values.constEnd() ? std::nullopt
                                                             : std::optional<Value>(*current));
    m_changedBy.insert(key, change.number);
    if (value) {
      m_values.insert(key, *value);
    } else {
      m_values.remove(key);
    }
  }
  return change;
}

void PreferenceStore::undo(const Change& change) {
  for (auto it = change.before.cbegin(); it != change.before.cend(); ++it) {
    // A later change of the key stands: it is the file's to keep or refuse.
    if (m_changedBy.value(it.key()) != change.number) continue;
    if (it.value()) {
      m_values.insert(it.key(), *it.value());
    } else {
      m_values.remove(it.key());
    }
  }
}

QCoro::Task<std::optional<QString>> PreferenceStore::updateString(
    const QString& key, std::function<QString(std::optional<QString>)> change) {
  std::function<QVariant(QVariant)> typed = [change = std::move(change)](QVariant current) {
    const QString next =
        change(current.isValid() ? std::optional<QString>(current.toString()) : std::nullopt);
    return QVariant(next.isNull() ? QStringLiteral("") : next);
  };
  const std::optional<QVariant> written = co_await readAndChange(key, Type::String, std::move(typed));
  if (!written || !written->isValid()) co_return std::nullopt;
  co_return written->toString();
}

QCoro::Task<std::optional<qint64>> PreferenceStore::updateInt(
    const QString& key, std::function<qint64(std::optional<qint64>)> change) {
  std::function<QVariant(QVariant)> typed = [change = std::move(change)](QVariant current) {
    return QVariant(
        change(current.isValid() ? std::optional<qint64>(current.toLongLong()) : std::nullopt));
  };
  const std::optional<QVariant> written = co_await readAndChange(key, Type::Int, std::move(typed));
  if (!written || !written->isValid()) co_return std::nullopt;
  co_return written->toLongLong();
}

QCoro::Task<std::optional<QString>> PreferenceStore::reloadString(const QString& key) {
  const QPointer<PreferenceStore> self(this);
  const QString kept = key;
  const std::optional<QVariant> stored = co_await readAndChange(kept, Type::String, nullptr);
  // A file that cannot be read now leaves the memory copy as the best answer.
  if (!stored) co_return self ? self->getString(kept) : std::nullopt;
  if (!stored->isValid()) co_return std::nullopt;
  co_return stored->toString();
}

QCoro::Task<std::optional<qint64>> PreferenceStore::reloadInt(const QString& key) {
  const QPointer<PreferenceStore> self(this);
  const QString kept = key;
  const std::optional<QVariant> stored = co_await readAndChange(kept, Type::Int, nullptr);
  if (!stored) co_return self ? self->getInt(kept) : std::nullopt;
  if (!stored->isValid()) co_return std::nullopt;
  co_return stored->toLongLong();
}

QCoro::Task<std::optional<QVariant>> PreferenceStore::readAndChange(
    QString key, Type type, std::function<QVariant(QVariant)> change) {
  if (change && (isReadOnly() || !key.isValidUtf16())) co_return std::nullopt;
  auto result = std::make_shared<QVariant>();
  const QPointer<PreferenceStore> self(this);
  // Named before the await: g++ 12 would destroy the captures of a temporary twice.
  std::function<QSqlError(const QString&)> job = [key, type, change = std::move(change),
                                                  result](const QString& connection) {
    return readAndChangeStored(connection, key, static_cast<int>(type), change, *result);
  };
  const bool done = co_await runOnWriter(std::move(job));
  if (!done) co_return std::nullopt;
  if (self) {
    if (result->isValid()) {
      m_values.insert(key, Value{type, *result});
    } else if (m_values.contains(key) && m_values.value(key).type == type) {
      m_values.remove(key);
    }
  }
  co_return *result;
}

QCoro::Task<bool> PreferenceStore::remove(const QString& key) {
  return removeWhere(key.isNull() ? QStringLiteral("") : key);
}

QCoro::Task<bool> PreferenceStore::clear() { return removeWhere(std::nullopt); }

QCoro::Task<bool> PreferenceStore::removeWhere(std::optional<QString> key) {
  if (isReadOnly()) co_return false;
  const Change change = changeInMemory(key ? QStringList{*key} : m_values.keys(), std::nullopt);
  const QPointer<PreferenceStore> self(this);
  std::function<QSqlError(const QString&)> job = [key](const QString& connection) {
    QSqlQuery query(QSqlDatabase::database(connection));
    query.prepare(key ? "DELETE FROM preferences WHERE key = ?" : "DELETE FROM preferences");
    if (key) query.addBindValue(*key);
    return query.exec() ? QSqlError() : query.lastError();
  };
  const bool removed = co_await runOnWriter(std::move(job));
  if (!removed && self) undo(change);
  co_return removed;
}

QCoro::Task<bool> PreferenceStore::eraseReplacedValues() {
  if (isReadOnly()) co_return false;
  std::function<QSqlError(const QString&)> job = [](const QString& connection) {
    QSqlQuery query(QSqlDatabase::database(connection));
    // The log's pages go into the file, over the old ones, and the log is emptied. The first
    // column answers 1 when a reader kept the checkpoint from finishing.
    if (!query.exec("PRAGMA wal_checkpoint(TRUNCATE)")) return query.lastError();
    if (!query.next() || query.value(0).toInt() != 0) {
      return storeError("the log could not be folded into the file", SQLITE_BUSY);
    }
    return QSqlError();
  };
  co_return co_await runOnWriter(std::move(job));
}

QCoro::Task<bool> PreferenceStore::runOnWriter(std::function<QSqlError(const QString&)> job) {
  const QString name = m_connectionName + "-writer";
  const QString path = m_path;
  const std::shared_ptr<const SqliteBusyWait> busyWait = m_busyWait;
  QFuture<QSqlError> done =
      QtConcurrent::run(m_writer.get(), [name, path, busyWait, job = std::move(job)] {
        if (!QSqlDatabase::contains(name)) {
          QSqlError error = openConnection(name, path, *busyWait);
          if (!error.isValid()) error = configureConnection(name, *busyWait);
          if (error.isValid()) {
            closeConnection(name);
            return error;
          }
        }
        return job(name);
      });
  // The store may be gone when the write completes: nothing below touches it.
  const QSqlError error = co_await done;
  if (error.isValid()) reportPreferenceWriteFailure(path, error);
  co_return !error.isValid();
}

#include "moc_preference_store.cpp"
