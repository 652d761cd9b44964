#pragma once

#include <QCoro/QCoroTask>
#include <QFileInfo>
#include <QString>
#include <functional>
#include <optional>

class NotificationImageGenerator;

// The picture a scheduled notification carries: rendered when missing, then checked. A picture
// that is still missing or empty is recorded as a non-fatal error (`error`, with the reason
// `describe` gives for the file) and the notification goes without it.
QCoro::Task<std::optional<QString>> checkedNotificationImage(
    NotificationImageGenerator& images, QString id, QString asset, QString error,
    std::function<QString(const QString& path, const QFileInfo& file)> describe);
