/*
 * Assembles the picture's address from a fixed scheme and host and an escaped id.
 */
#include "common/utils/youtube_thumbnail_generator.h"

QUrl YoutubeThumbnailGenerator::generate(const QString& videoId) const {
  QUrl url;
  url.setScheme(QStringLiteral("https"));
  url.setHost(QStringLiteral("img.youtube.com"));
  // StrictMode takes the path as already encoded, so an escape such as "%2F" is kept as written.
  url.setPath("/vi/" + QString::fromLatin1(QUrl::toPercentEncoding(videoId)) + "/maxresdefault.jpg",
              QUrl::StrictMode);
  return url;
}
