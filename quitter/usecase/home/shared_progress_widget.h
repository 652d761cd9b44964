#pragma once

#include <QPixmap>
#include <QWidget>

#include "quitter/data/quitter.h"
#include "quitter/usecase/home/svg_picture_cache.h"
#include "quitter/usecase/stats/api/quit_stats.h"

// The picture of the user's progress that is shared: 1000 × 1000 on white, the avatar in a
// circle, the four headline figures with their pictures, the slogan and the product logo.
class SharedProgressWidget : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kSize = 1000;

  SharedProgressWidget(Quitter quitter, QuitStats stats, QPixmap avatar,
                       QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Quitter m_quitter;
  QuitStats m_stats;
  QPixmap m_avatar;
  SvgPictureCache m_pictures;
};
