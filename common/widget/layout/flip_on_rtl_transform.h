#pragma once

#include <QWidget>

// Shows its child mirrored left to right in right-to-left text (arrows, progress drawings).
class FlipOnRtlTransform : public QWidget {
  Q_OBJECT
 public:
  explicit FlipOnRtlTransform(QWidget* child, QWidget* parent = nullptr);

  bool isFlipped() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void updateFlip();
};
