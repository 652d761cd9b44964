#pragma once

#include <QString>
#include <QUrl>

// The product's static file host (pictures the moderators' screens show).
namespace ModerationStaticFiles {
inline QUrl url(const QString& path) {
  return QUrl(QStringLiteral("https://static.velmora.example") + path);
}
}  // namespace ModerationStaticFiles
