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
// once per id: "<id>-notification.png". The drawing runs on a worker thread, never on the UI
// thread. A picture is drawn when its file is missing or empty, or when the file says it was
// drawn from another version of its asset; a file that says nothing of its asset is kept.
class NotificationImageGenerator {
 public:
  void registerSource(NotificationImageSource source);

  // Renders every missing or outdated picture: the sources side by side, each one's pictures
  // one after the other. Throws the first failure once every source has ended.
  QCoro::Task<> generateAll();
  // Renders the picture when it is missing or outdated.
  QCoro::Task<> generateNotificationImage(NotificationImage image);
  QCoro::Task<bool> imageExists(QString id) const;
  // The picture's full path, whether or not it exists.
  QCoro::Task<QString> getPathFor(QString id) const;

 private:
  // A picture to bring up to date: the asset's place among the resources and the file's path.
  struct Drawing {
    QString resource;
    QString path;
  };

  QCoro::Task<> generateSource(NotificationImageSource source);
  QCoro::Task<Drawing> drawingOf(NotificationImage image) const;
  // Draws them one after the other on a worker; throws the first failure, which ends the rest.
  static QCoro::Task<> drawOnWorker(QList<Drawing> drawings);

  std::vector<NotificationImageSource> m_sources;
};
