#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

class QThreadPool;

// Typed key-value preferences on SQLite (WAL). Every value is read once at construction and
// served from memory; a write updates memory at once and completes when it is on disk. Writes run
// on one background thread in the order they were started.
class PreferenceStore : public QObject {
  Q_OBJECT
 public:
  // Opens (or creates) the database file. A damaged file is moved aside and replaced by an empty
  // store, so a broken file never stops the app; `recoveredFromDamage()` then tells.
  explicit PreferenceStore(const QString& databasePath, QObject* parent = nullptr);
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

  // Each completes with true once the value is durable, false when the write failed.
  QCoro::Task<bool> setBool(const QString& key, bool value);
  QCoro::Task<bool> setInt(const QString& key, qint64 value);
  QCoro::Task<bool> setDouble(const QString& key, double value);
  QCoro::Task<bool> setString(const QString& key, const QString& value);
  QCoro::Task<bool> setStringList(const QString& key, const QStringList& value);
  QCoro::Task<bool> remove(const QString& key);
  QCoro::Task<bool> clear();

  bool recoveredFromDamage() const { return m_recoveredFromDamage; }
  QString path() const { return m_path; }

 private:
  enum class Type { Bool = 0, Int = 1, Double = 2, String = 3, StringList = 4 };
  struct Value {
    Type type;
    QVariant value;
  };

  bool loadAll();
  void recoverFromDamage(const QString& reason);
  QCoro::Task<bool> write(const QString& key, Type type, const QVariant& value);
  QCoro::Task<bool> runOnWriter(std::function<bool(const QString& connection)> job);
  template <class T>
  std::optional<T> typed(const QString& key, Type type) const;

  QString m_path;
  QString m_connectionName;
  QHash<QString, Value> m_values;
  std::unique_ptr<QThreadPool> m_writer;
  bool m_recoveredFromDamage = false;
};
