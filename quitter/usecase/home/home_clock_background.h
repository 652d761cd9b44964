#pragma once

#include <QPixmap>
#include <QWidget>
#include <chrono>
#include <memory>

#include "quitter/usecase/home/svg_picture_cache.h"

class HomeCloudLayer;

// The sky behind the quit clock: the sky picture for the width, the sun, the moving clouds, a
// strip in the page colour along the bottom and the dial whose hand turns once per 24 hours of
// the quit.
class HomeClockBackground : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kHeight = 200;
  static constexpr int kBottomStripHeight = 71;
  static constexpr int kDialSize = 88;
  // From the dial's bottom edge to the bottom of the sky.
  static constexpr int kDialBottomOffset = 50;

  explicit HomeClockBackground(QWidget* parent = nullptr);
  ~HomeClockBackground() override;

  // The sky picture for a view `width` logical pixels wide.
  static QString skyPicture(double width, bool dark);
  // The hand's turn in radians: whole seconds of the quit modulo a day, as a share of a full
  // turn; 0 while the quit date lies ahead.
  static double handAngle(std::chrono::seconds sinceQuit);

  // Repaints the dial only when the hand moved.
  void setTimeSinceQuit(std::chrono::seconds sinceQuit);
  double currentHandAngle() const { return m_handAngle; }
  HomeCloudLayer* cloudLayer() const { return m_clouds; }
  QRect dialRect() const;

  QSize sizeHint() const override { return {360, kHeight}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Sky and sun, drawn once per width and theme.
  const QPixmap& still(bool dark);

  HomeCloudLayer* m_clouds = nullptr;
  double m_handAngle = 0.0;
  SvgPictureCache m_pictures;
  QPixmap m_still;
  QString m_stillKey;
};
