#include "common/widget/preloaded_picture_info.h"

#include <QPainter>
#include <cmath>

PreloadedPictureInfo::PreloadedPictureInfo(PictureInfo pictureInfo, double width, double height,
                                           QWidget* parent)
    : QWidget(parent), m_pictureInfo(std::move(pictureInfo)) {
  setFixedSize(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
}

void PreloadedPictureInfo::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  m_pictureInfo.paintContained(painter, size());
}

#include "moc_preloaded_picture_info.cpp"
