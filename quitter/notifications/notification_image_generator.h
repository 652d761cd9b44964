#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

// A picture a notification can carry: the id it is saved under and the vector asset it is
// rendered from.
struct NotificationImage {
  QString id;
  QString asset;
};

// The pictures of one kind of notification (achievements, special days), given by the feature
// that owns them.
struct NotificationImageSource {
  QString name;
  std::function<QList<NotificationImage>()> images;
};

// Renders the vector icons that notifications carry into PNG files in the documents folder,
// once per id: "<id>-notification.png". A file counts as present when it exists and is not
// empty.
class NotificationImageGenerator {
 public:
  void registerSource(NotificationImageSource source);

  // Renders every missing picture: the sources side by side, each one's pictures one after the
  // other. Throws the first failure once every source has ended.
  QCoro::Task<> generateAll();
  // Renders the picture when it is missing.
  QCoro::Task<> generateNotificationImage(NotificationImage image);
  QCoro::Task<bool> imageExists(QString id) const;
  // The picture's full path, whether or not it exists.
  QCoro::Task<QString> getPathFor(QString id) const;

 private:
  QCoro::Task<> generateSource(NotificationImageSource source);

  std::vector<NotificationImageSource> m_sources;
};
