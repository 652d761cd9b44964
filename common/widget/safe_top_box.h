#pragma once

#include "common/widget/safe_screen_box.h"

// As tall as the status bar.
class SafeTopBox : public SafeScreenBox {
  Q_OBJECT
 public:
  explicit SafeTopBox(QWidget* parent = nullptr) : SafeScreenBox(std::nullopt, parent) {}

 protected:
  int boxHeight() const override { return topPadding(); }
};
