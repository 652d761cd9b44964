#pragma once

#include "quitter/usecase/profile/ui/avatar/photo_picker.h"

// A desktop has no camera nor photo library: both sources open a file dialog on the pictures
// folder; the crop is our own square crop screen.
class DesktopPhotoPicker : public PhotoPicker {
 public:
  QCoro::Task<std::optional<QString>> pickImage(QWidget* context, Source source) override;
  QCoro::Task<std::optional<QString>> cropImage(QWidget* context, QString file,
                                                QString title) override;
};
