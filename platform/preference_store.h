#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include "platform/sqlite_busy_wait.h"

class QSqlError;
class QThreadPool;

// Typed key-value preferences on SQLite (WAL). Every value is read once at construction and
// served from memory; a write updates memory at once and completes when it is on disk. A write
// that fails takes its change out of memory again (unless the key was changed since), so memory
// never keeps what the file did not take. Writes run on one background thread in the order they
// were started.
class PreferenceStore : public QObject {
  Q_OBJECT
 public:
  // Opens (or creates) the database file, private to its owner, and checks it. Only a file that
  // is damaged (not a database, or failing SQLite's quick check) is moved aside, with its "-wal",
  // and replaced by an empty store; `recoveredFromDamage()` then tells. A store that another
  // connection holds is waited for (`busyWait`). Any other failure (a read-only or full disk, a
  // lock held too long) keeps the file as it is: the store serves what it could read and refuses
  // every write (`problem()` says why).
  explicit PreferenceStore(const QString& databasePath, QObject* parent = nullptr);
  PreferenceStore(const QString& databasePath, SqliteBusyWait busyWait,
                  QObject* parent = nullptr);
  ~PreferenceStore() override;

  // The app's store: "preferences.sqlite" in the app's home.
  static QString defaultPath();

  std::optional<bool> getBool(const QString& key) const;
  std::optional<qint64> getInt(const QString& key) const;
  std::optional<double> getDouble(const QString& key) const;
  std::optional<QString> getString(const QString& key) const;
  std::optional<QStringList> getStringList(const QString& key) const;
  bool containsKey(const QString& key) const;
  QStringList getKeys() const;

  // Each completes with true once the value is durable, false when the write failed. A write
  // that cannot be kept (a read-only store, a key that is not valid UTF-16) is refused before
  // anything changes. Strings are kept exactly, lone surrogates included; a null string is
  // stored as the empty one.
  QCoro::Task<bool> setBool(const QString& key, bool value);
  QCoro::Task<bool> setInt(const QString& key, qint64 value);
  QCoro::Task<bool> setDouble(const QString& key, double value);
  QCoro::Task<bool> setString(const QString& key, const QString& value);
  QCoro::Task<bool> setStringList(const QString& key, const QStringList& value);
  QCoro::Task<bool> remove(const QString& key);
  QCoro::Task<bool> clear();
  // Leaves no copy of a value written over or removed before in the file or its log, even if
  // the process is killed next: the log goes into the file and is emptied (the file's freed
  // space is zeroed as it is freed). False when a reader kept that from finishing.
  QCoro::Task<bool> eraseReplacedValues();

  // Read-modify-write for values that another process of the same home also writes: reads the
  // key from the file (absent, or not of this type, gives none), hands it to `change` and writes
  // the answer, all in one transaction, so no concurrent update in this or another process is
  // lost. The memory copy takes the written value. Completes with it, or none when the write
  // failed. `change` runs on the store's writer thread: it only computes its answer.
  QCoro::Task<std::optional<QString>> updateString(
      const QString& key, std::function<QString(std::optional<QString>)> change);
  QCoro::Task<std::optional<qint64>> updateInt(const QString& key,
                                               std::function<qint64(std::optional<qint64>)> change);
  // The key's value as the file holds it now (another process may have written it since this
  // store read it); the memory copy follows the file.
  QCoro::Task<std::optional<QString>> reloadString(const QString& key);
  QCoro::Task<std::optional<qint64>> reloadInt(const QString& key);

  bool recoveredFromDamage() const { return m_recoveredFromDamage; }
  // Why the store refuses writes; empty while it takes them.
  QString problem() const { return m_problem; }
  bool isReadOnly() const { return !m_problem.isEmpty(); }
  QString path() const { return m_path; }

 private:
  enum class Type { Bool = 0, Int = 1, Double = 2, String = 3, StringList = 4 };
  struct Value {
    Type type;
    QVariant value;
  };

  void prepareFiles() const;
  // `asItIs`: read-only and without the log, for a folder SQLite cannot write in.
  QSqlError loadAll(bool asItIs);
  QSqlError readAll(const QString& connection, bool asItIs);
  bool moveAside(const QString& reason);
  void refuseWrites(const QString& why, const QSqlError& error);
  // A change of memory by a write: what its keys held before.
  struct Change {
    quint64 number;
    QHash<QString, std::optional<Value>> before;
  };

  QCoro::Task<bool> write(QString key, Type type, QVariant value);
  // Gives `keys` the value, or takes them out when none.
  Change changeInMemory(const QStringList& keys, const std::optional<Value>& value);
  void undo(const Change& change);
  // Removes the key, or every key when none.
  QCoro::Task<bool> removeWhere(std::optional<QString> key);
  // `change` of null only reads. Answers the value the file holds afterwards, null when absent.
  QCoro::Task<std::optional<QVariant>> readAndChange(QString key, Type type,
                                                     std::function<QVariant(QVariant)> change);
  QCoro::Task<bool> runOnWriter(std::function<QSqlError(const QString& connection)> job);
  template <class T>
  std::optional<T> typed(const QString& key, Type type) const;

  QString m_path;
  QString m_connectionName;
  std::shared_ptr<const SqliteBusyWait> m_busyWait;
  QHash<QString, Value> m_values;
  // The last change of each key in memory, by number.
  QHash<QString, quint64> m_changedBy;
  quint64 m_changes = 0;
  std::unique_ptr<QThreadPool> m_writer;
  bool m_recoveredFromDamage = false;
  QString m_problem;
};
