/*
 * Tests a video id against one character pattern, which an empty id fails.
 */
#include "quitter/usecase/live_sessions/ui/player/youtube_video_id.h"

#include <QRegularExpression>

bool YoutubeVideoId::isValid(const QString& id) {
  static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_-]+$"));
  return allowed.match(id).hasMatch();
}
