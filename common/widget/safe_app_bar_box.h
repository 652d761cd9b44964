#pragma once

#include "common/widget/safe_screen_box.h"

// As tall as the status bar and a standard app bar (56) together.
class SafeAppBarBox : public SafeScreenBox {
  Q_OBJECT
 public:
  explicit SafeAppBarBox(QWidget* parent = nullptr) : SafeScreenBox(std::nullopt, parent) {}

 protected:
  int boxHeight() const override { return topPadding() + 56; }
};
