#pragma once

#include <QString>
#include <QUrl>

// The largest preview picture of a YouTube video.
class YoutubeThumbnailGenerator {
 public:
  // https://img.youtube.com/vi/<id>/maxresdefault.jpg; the id is percent-encoded, so an id from
  // outside cannot add path segments, a query or a fragment.
  QUrl generate(const QString& videoId) const;
};
