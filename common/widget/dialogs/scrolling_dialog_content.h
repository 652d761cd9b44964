#pragma once

#include <QScrollArea>

// A dialog content that scrolls: as tall as its child wants at the dialog's width (the dialog
// itself stops at the screen's edges), with a thin thumb that is always shown at the end side
// and nothing else of a scroll bar. The child keeps clear of the thumb.
class ScrollingDialogContent : public QScrollArea {
  Q_OBJECT
 public:
  explicit ScrollingDialogContent(QWidget* child, QWidget* parent = nullptr);

  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;

  // The thumb's colour now: dark on a light dialog, light on a dark one.
  QColor thumbColor() const;

  static constexpr int kThumbThickness = 3;
  static constexpr int kThumbMargin = 3;
  static constexpr int kThumbMinLength = 36;
  // Between the child and the strip that holds the thumb.
  static constexpr int kChildGap = 9;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void applyLook();
};
