#pragma once

#include <QWidget>

// On a screen wider than 800 its child is clipped to corners of 16; on smaller screens the
// child is left as it is.
class RoundedOnLargeScreensClipRRect : public QWidget {
  Q_OBJECT
 public:
  explicit RoundedOnLargeScreensClipRRect(QWidget* child, QWidget* parent = nullptr);

  bool isClipping() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void updateClip();
};
