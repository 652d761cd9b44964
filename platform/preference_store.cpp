#include "platform/preference_store.h"

#include <QCoro/QCoroFuture>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThreadPool>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include "platform/app_paths.h"
#include "platform/crash_reporter.h"

namespace {

const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value TEXT NOT NULL)";

// Opens a connection with the durable settings: WAL, and FULL sync so a completed write survives
// a crash of the process or of the machine.
bool openConnection(const QString& name, const QString& path, QString* error) {
  QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
  db.setDatabaseName(path);
  if (!db.open()) {
    *error = db.lastError().text();
    return false;
  }
  QSqlQuery query(db);
  for (const char* statement : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                                "PRAGMA busy_timeout=5000", kSchema}) {
    if (!query.exec(statement)) {
      *error = query.lastError().text();
      return false;
    }
  }
  return true;
}

void closeConnection(const QString& name) {
  { QSqlDatabase::database(name, false).close(); }
  QSqlDatabase::removeDatabase(name);
}

QString encodeList(const QStringList& list) {
  return QString::fromUtf8(
      QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact));
}

QStringList decodeList(const QString& text) {
  QStringList list;
  for (const auto& item : QJsonDocument::fromJson(text.toUtf8()).array()) {
    list << item.toString();
  }
  return list;
}

}  // namespace

PreferenceStore::PreferenceStore(const QString& databasePath, QObject* parent)
    : QObject(parent),
      m_path(databasePath),
      m_connectionName("prefs-" + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_writer(std::make_unique<QThreadPool>()) {
  // One writer thread that never expires: its connection stays on the thread that opened it.
  m_writer->setMaxThreadCount(1);
  m_writer->setExpiryTimeout(-1);
  if (!loadAll()) {
    recoverFromDamage("unreadable preference database");
    loadAll();
  }
}

PreferenceStore::~PreferenceStore() {
  const QString name = m_connectionName + "-writer";
  (void)QtConcurrent::run(m_writer.get(), [name] {
    if (QSqlDatabase::contains(name)) closeConnection(name);
  });
  m_writer->waitForDone();
}

QString PreferenceStore::defaultPath() { return AppPaths::home() + "/preferences.sqlite"; }

bool PreferenceStore::loadAll() {
  const QString name = m_connectionName + "-reader";
  QString error;
  bool ok = openConnection(name, m_path, &error);
  if (ok) {
    QSqlQuery query(QSqlDatabase::database(name));
    ok = query.exec("SELECT key, type, value FROM preferences");
    while (ok && query.next()) {
      const auto type = static_cast<Type>(query.value(1).toInt());
      const QString text = query.value(2).toString();
      QVariant value;
      switch (type) {
        case Type::Bool: value = text == "1"; break;
        case Type::Int: value = text.toLongLong(); break;
        case Type::Double: value = text.toDouble(); break;
        case Type::String: value = text; break;
        case Type::StringList: value = decodeList(text); break;
        default: continue;  // a type written by a newer version: leave it alone
      }
      m_values.insert(query.value(0).toString(), Value{type, value});
    }
  }
  closeConnection(name);
  return ok;
}

void PreferenceStore::recoverFromDamage(const QString& reason) {
  const QString aside = m_path + ".damaged-" + QString::number(QDateTime::currentMSecsSinceEpoch());
  QFile::rename(m_path, aside);
  QFile::remove(m_path + "-wal");
  QFile::remove(m_path + "-shm");
  m_values.clear();
  m_recoveredFromDamage = true;
  CrashReporter::instance().recordNonFatal(reason, "moved aside to " + aside);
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
  return write(key, Type::String, value);
}
QCoro::Task<bool> PreferenceStore::setStringList(const QString& key, const QStringList& value) {
  return write(key, Type::StringList, value);
}

QCoro::Task<bool> PreferenceStore::write(const QString& key, Type type, const QVariant& value) {
  m_values.insert(key, Value{type, value});
  QString text;
  switch (type) {
    case Type::Bool: text = value.toBool() ? "1" : "0"; break;
    case Type::Int: text = QString::number(value.toLongLong()); break;
    case Type::Double: text = QString::number(value.toDouble(), 'g', 17); break;
    case Type::String: text = value.toString(); break;
    case Type::StringList: text = encodeList(value.toStringList()); break;
  }
  return runOnWriter([key, type, text](const QString& connection) {
    QSqlQuery query(QSqlDatabase::database(connection));
    query.prepare("INSERT OR REPLACE INTO preferences(key, type, value) VALUES (?, ?, ?)");
    query.addBindValue(key);
    query.addBindValue(static_cast<int>(type));
    query.addBindValue(text);
    return query.exec();
  });
}

QCoro::Task<bool> PreferenceStore::remove(const QString& key) {
  m_values.remove(key);
  return runOnWriter([key](const QString& connection) {
    QSqlQuery query(QSqlDatabase::database(connection));
    query.prepare("DELETE FROM preferences WHERE key = ?");
    query.addBindValue(key);
    return query.exec();
  });
}

QCoro::Task<bool> PreferenceStore::clear() {
  m_values.clear();
  return runOnWriter([](const QString& connection) {
    return QSqlQuery(QSqlDatabase::database(connection)).exec("DELETE FROM preferences");
  });
}

QCoro::Task<bool> PreferenceStore::runOnWriter(std::function<bool(const QString&)> job) {
  const QString name = m_connectionName + "-writer";
  const QString path = m_path;
  QFuture<bool> done = QtConcurrent::run(m_writer.get(), [name, path, job = std::move(job)] {
    if (!QSqlDatabase::contains(name)) {
      QString error;
      if (!openConnection(name, path, &error)) {
        closeConnection(name);
        return false;
      }
    }
    return job(name);
  });
  co_return co_await done;
}
