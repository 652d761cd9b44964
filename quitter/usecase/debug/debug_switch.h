#pragma once

#include <QAbstractButton>

// A phone's on/off switch: a rounded track with a thumb at the end side when on.
class DebugSwitch : public QAbstractButton {
  Q_OBJECT
 public:
  explicit DebugSwitch(QWidget* parent = nullptr);

  QSize sizeHint() const override { return {52, 32}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};
