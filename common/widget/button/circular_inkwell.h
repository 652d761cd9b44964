#pragma once

#include "common/widget/button/rounded_ink_well.h"

// A tappable area whose wash is a circle, or a pill around a wide child.
class CircularInkWell : public RoundedInkWell {
  Q_OBJECT
 public:
  CircularInkWell(QWidget* child, std::function<void()> onTap, QWidget* parent = nullptr)
      : RoundedInkWell(child, std::move(onTap), 1000, parent) {}
};
