#pragma once

#include "common/widget/safe_screen_box.h"

// As tall as the navigation bar, filled with `color` (none: transparent).
class SafeBottomBox : public SafeScreenBox {
  Q_OBJECT
 public:
  explicit SafeBottomBox(std::optional<QColor> color = std::nullopt, QWidget* parent = nullptr)
      : SafeScreenBox(color, parent) {}

 protected:
  int boxHeight() const override { return bottomPadding(); }
};
