#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

class QWidget;

// Where the avatar picker gets a picture and how it is cropped square. The profile feature
// registers the desktop's; tests register their own.
class PhotoPicker {
 public:
  enum class Source { camera, gallery };

  virtual ~PhotoPicker() = default;
  // A picture file, none when the user gave up.
  virtual QCoro::Task<std::optional<QString>> pickImage(QWidget* context, Source source) = 0;
  // A square crop of `file` in a new file, none when the user gave up.
  virtual QCoro::Task<std::optional<QString>> cropImage(QWidget* context, QString file,
                                                        QString title) = 0;
};
