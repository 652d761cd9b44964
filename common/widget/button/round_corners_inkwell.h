#pragma once

#include "common/widget/button/rounded_ink_well.h"

// A tappable area whose wash has corners of 16.
class RoundCornersInkWell : public RoundedInkWell {
  Q_OBJECT
 public:
  RoundCornersInkWell(QWidget* child, std::function<void()> onTap, QWidget* parent = nullptr)
      : RoundedInkWell(child, std::move(onTap), 16, parent) {}
};
