#pragma once

#include <QWidget>

// A vertical gap of `height` while the window is in landscape, none in portrait.
class LandscapeOnlyPadding : public QWidget {
  Q_OBJECT
 public:
  explicit LandscapeOnlyPadding(int height, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  int m_height;
};
