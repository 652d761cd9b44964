#pragma once

#include <QWidget>

#include "common/widget/picture_info.h"

// Paints a picture that was loaded ahead, at once, in a box of `width` × `height` ("contain",
// centred): for images that must render without waiting for a load.
class PreloadedPictureInfo : public QWidget {
  Q_OBJECT
 public:
  PreloadedPictureInfo(PictureInfo pictureInfo, double width, double height,
                       QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PictureInfo m_pictureInfo;
};
