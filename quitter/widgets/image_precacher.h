#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class QWidget;

// Warms the image cache so that a picture shows at once when its screen opens.
class ImagePrecacher {
 public:
  virtual ~ImagePrecacher() = default;
  // Loads the image (a resource or file path, or an http(s) address through the cache manager)
  // for `context`; a failure is logged, never raised.
  virtual QCoro::Task<> precacheImage(const QString& image, QWidget* context);
};
