#include "platform/pending_notification_store.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTimeZone>
#include <QUuid>
#include <QVariant>
#include <sqlite3.h>
#include <stdexcept>

#include "platform/crash_reporter.h"
#include "platform/sqlite_damage.h"

namespace {

constexpr const char* kPendingTimeFormat = "HH:mm:ss.zzz";

QVariant pendingOrNull(const std::optional<QString>& text) {
  return text ? QVariant(*text) : QVariant(QMetaType(QMetaType::QString));
}

std::optional<QString> pendingOptionalText(const QVariant& value) {
  if (value.isNull()) return std::nullopt;
  return value.toString();
}

[[noreturn]] void throwPending(const char* what, const QSqlError& error) {
  throw std::runtime_error(std::string(what) + ": " + error.text().toStdString());
}

void execPendingOrThrow(QSqlQuery& query, const char* what) {
  if (!query.exec()) throwPending(what, query.lastError());
}

// Opens the file, checks its pages and makes the table; the first error, if any.
QSqlError openPending(const QString& connectionName, const QString& path) {
  QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connectionName);
  db.setDatabaseName(path);
  if (!db.open()) return db.lastError();
  QSqlQuery query(db);
  // A scheduled notification is durable once zonedSchedule completes.
  for (const char* statement :
       {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
        "CREATE TABLE IF NOT EXISTS pending_notifications ("
        " id INTEGER PRIMARY KEY, seq INTEGER NOT NULL, title TEXT NOT NULL, body TEXT NOT NULL,"
        " payload TEXT, wall_date TEXT NOT NULL, wall_time TEXT NOT NULL, zone TEXT NOT NULL,"
        " channel_id TEXT, channel_name TEXT, channel_description TEXT, subtitle TEXT,"
        " image_path TEXT)"}) {
    if (!query.exec(statement)) return query.lastError();
  }
  if (QSqlError damage = SqliteDamage::quickCheck(db); damage.isValid()) return damage;
  // A table of another version of the app would refuse every row: it counts as damage.
  return SqliteDamage::checkColumns(
      db, "pending_notifications",
      {"id", "seq", "title", "body", "payload", "wall_date", "wall_time", "zone", "channel_id",
       "channel_name", "channel_description", "subtitle", "image_path"});
}

void closePending(const QString& connectionName) {
  { QSqlDatabase::database(connectionName, false).close(); }
  QSqlDatabase::removeDatabase(connectionName);
}

}  // namespace

PendingNotificationStore::PendingNotificationStore(const QString& path)
    : m_connectionName("notifications-" + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
  QSqlError error = openPending(m_connectionName, path);
  if (!SqliteDamage::isDamage(error)) {
    if (error.isValid()) throwPending("Cannot prepare the pending notifications", error);
    return;
  }
  // The schedule is rebuilt from the quit data: a broken file costs nothing but must not stop
  // every later notification.
  closePending(m_connectionName);
  const std::optional<QString> aside = SqliteDamage::moveAside(path);
  if (!aside) throwPending("Cannot move the damaged pending notifications aside", error);
  CrashReporter::instance().recordNonFatal("Damaged pending notifications",
                                           error.text() + "; moved aside to " + *aside);
  error = openPending(m_connectionName, path);
  if (error.isValid()) throwPending("Cannot prepare the pending notifications", error);
}

PendingNotificationStore::~PendingNotificationStore() { closePending(m_connectionName); }

bool PendingNotificationStore::canKeep(const QDateTime& date) {
  return !date.date().toString(Qt::ISODate).isEmpty();
}

void PendingNotificationStore::put(const PendingNotificationRequest& request) {
  const QDateTime& date = request.scheduledDate;
  if (!canKeep(date)) throw std::invalid_argument("The notification's date cannot be kept");
  const std::optional<NotificationChannel>& channel = request.details.channel;
  QSqlQuery query(QSqlDatabase::database(m_connectionName));
  query.prepare(
      "INSERT OR REPLACE INTO pending_notifications (id, seq, title, body, payload, wall_date,"
      " wall_time, zone, channel_id, channel_name, channel_description, subtitle, image_path)"
      " VALUES (?, (SELECT COALESCE(MAX(seq), 0) + 1 FROM pending_notifications), ?, ?, ?, ?, ?,"
      " ?, ?, ?, ?, ?, ?)");
  query.addBindValue(request.id);
  query.addBindValue(request.title);
  query.addBindValue(request.body);
  query.addBindValue(pendingOrNull(request.payload));
  query.addBindValue(date.date().toString(Qt::ISODate));
  query.addBindValue(date.time().toString(kPendingTimeFormat));
  query.addBindValue(QString::fromUtf8(date.timeZone().id()));
  query.addBindValue(pendingOrNull(channel ? std::optional(channel->id) : std::nullopt));
  query.addBindValue(pendingOrNull(channel ? std::optional(channel->name) : std::nullopt));
  query.addBindValue(pendingOrNull(channel ? std::optional(channel->description) : std::nullopt));
  query.addBindValue(pendingOrNull(request.details.subtitle));
  query.addBindValue(pendingOrNull(request.details.imagePath));
  execPendingOrThrow(query, "Cannot keep the notification");
}

void PendingNotificationStore::remove(int id) {
  QSqlQuery query(QSqlDatabase::database(m_connectionName));
  query.prepare("DELETE FROM pending_notifications WHERE id = ?");
  query.addBindValue(id);
  execPendingOrThrow(query, "Cannot cancel the notification");
}

void PendingNotificationStore::removeAll() {
  QSqlQuery query(QSqlDatabase::database(m_connectionName));
  query.prepare("DELETE FROM pending_notifications");
  execPendingOrThrow(query, "Cannot cancel the notifications");
}

QList<PendingNotificationRequest> PendingNotificationStore::takeDue(const QDateTime& now) {
  QSqlQuery query(QSqlDatabase::database(m_connectionName));
  // The write lock from the start: no other process reads the same rows as due meanwhile.
  if (!query.exec("BEGIN IMMEDIATE")) throwPending("Cannot take the due notifications", query.lastError());
  QList<PendingNotificationRequest> due;
  try {
    for (PendingNotificationRequest& request : all()) {
      if (request.scheduledDate.isValid() && request.scheduledDate > now) continue;
      query.prepare("DELETE FROM pending_notifications WHERE id = ?");
      query.addBindValue(request.id);
      execPendingOrThrow(query, "Cannot take the due notifications");
      due.append(std::move(request));
    }
    if (!query.exec("COMMIT")) throwPending("Cannot take the due notifications", query.lastError());
  } catch (...) {
    query.exec("ROLLBACK");
    throw;
  }
  return due;
}

QList<PendingNotificationRequest> PendingNotificationStore::all() const {
  QSqlQuery query(QSqlDatabase::database(m_connectionName));
  query.prepare(
      "SELECT id, title, body, payload, wall_date, wall_time, zone, channel_id, channel_name,"
      " channel_description, subtitle, image_path FROM pending_notifications ORDER BY seq");
  execPendingOrThrow(query, "Cannot list the pending notifications");
  QList<PendingNotificationRequest> requests;
  while (query.next()) {
    PendingNotificationRequest request;
    request.id = query.value(0).toInt();
    request.title = query.value(1).toString();
    request.body = query.value(2).toString();
    request.payload = pendingOptionalText(query.value(3));
    request.scheduledDate =
        QDateTime(QDate::fromString(query.value(4).toString(), Qt::ISODate),
                  QTime::fromString(query.value(5).toString(), kPendingTimeFormat),
                  QTimeZone(query.value(6).toString().toUtf8()));
    if (!query.value(7).isNull()) {
      request.details.channel = NotificationChannel{
          query.value(7).toString(), query.value(8).toString(), query.value(9).toString()};
    }
    request.details.subtitle = pendingOptionalText(query.value(10));
    request.details.imagePath = pendingOptionalText(query.value(11));
    requests.append(std::move(request));
  }
  // The rows stop at a damaged page as they stop at the end: only the error tells them apart.
  if (query.lastError().isValid()) throwPending("Cannot list the pending notifications", query.lastError());
  return requests;
}
