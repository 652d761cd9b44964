/*
 * Keeps the app's notification permission as one word in a small JSON file and answers from it.
 * Nothing is cached: queries and requests go through readStatus(), so an edit made while the app
 * runs counts at the next call. A request reads first, writes only while no answer is stored, then
 * reads again, so its reply is what the file now says.
 */
#include "platform/linux_notification_permission_center.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QtDebug>
#include <array>
#include <stdexcept>
#include <utility>

#include "platform/app_paths.h"
#include "platform/platform_log.h"

namespace {
// The state the app writes is a few bytes.
constexpr qint64 kMaximumStateSize = 4096;
// Serves both directions, reading and writing. A status missing here would read back as
// notDetermined.
constexpr std::array<std::pair<AuthorizationStatus, const char*>, 4> kNames{{
    {AuthorizationStatus::authorized, "authorized"},
    {AuthorizationStatus::denied, "denied"},
    {AuthorizationStatus::notDetermined, "notDetermined"},
    {AuthorizationStatus::provisional, "provisional"},
}};
}  // namespace

LinuxNotificationPermissionCenter::LinuxNotificationPermissionCenter(QString statePath)
    : m_statePath(statePath.isEmpty() ? AppPaths::home() + "/notification_permission.json"
                                      : std::move(statePath)) {}

AuthorizationStatus LinuxNotificationPermissionCenter::readStatus() const {
  // Only the start of a file is read: a pipe or a device in its place would hold the app up.
  QFile file(m_statePath);
  // The kind of file is checked before open(), because opening a named pipe for reading can block
  // until a writer appears.
  if (!QFileInfo(m_statePath).isFile() || !file.open(QIODevice::ReadOnly)) {
    return AuthorizationStatus::notDetermined;
  }
  // Nothing in this chain throws. Text that isn't JSON gives a null document, then an empty
  // object, an undefined value and an empty string, which matches no name below.
  const QString name =
      QJsonDocument::fromJson(file.read(kMaximumStateSize)).object().value("status").toString();
  for (const auto& [status, statusName] : kNames) {
    if (name == QLatin1String(statusName)) return status;
  }
  return AuthorizationStatus::notDetermined;
}

void LinuxNotificationPermissionCenter::writeStatus(AuthorizationStatus status) const {
  QString name;
  for (const auto& [candidate, candidateName] : kNames) {
    if (candidate == status) name = QLatin1String(candidateName);
  }
  // QSaveFile writes to a temporary file and puts it in place in commit(), so a reader finds the
  // old state or the new one, not half of it. A failed write() also makes commit() return false.
  QSaveFile file(m_statePath);
  if (!file.open(QIODevice::WriteOnly)) {
    throw std::runtime_error("Cannot write the notification permission state");
  }
  file.write(QJsonDocument(QJsonObject{{"status", name}}).toJson(QJsonDocument::Compact));
  if (!file.commit()) throw std::runtime_error("Cannot write the notification permission state");
}

QCoro::Task<NotificationSettings> LinuxNotificationPermissionCenter::getNotificationSettings() {
  co_return NotificationSettings{readStatus()};
}

QCoro::Task<NotificationSettings> LinuxNotificationPermissionCenter::requestPermission(
    NotificationPermissionRequest request) {
  // As on a phone, only a never-answered status moves; an answer is final.
  if (readStatus() == AuthorizationStatus::notDetermined) {
    // Provisional is tested first, so a request with both alert and provisional stores
    // "provisional". With no flag set nothing is written, and a later request can still decide.
    if (request.provisional) {
      writeStatus(AuthorizationStatus::provisional);
    } else if (request.alert || request.badge || request.sound) {
      writeStatus(AuthorizationStatus::authorized);
    }
  }
  co_return NotificationSettings{readStatus()};
}

QCoro::Task<> LinuxNotificationPermissionCenter::openNotificationSettings() {
  qCInfo(lcPlatform).noquote() << "Notifications are allowed or refused in" << m_statePath;
  co_return;
}
