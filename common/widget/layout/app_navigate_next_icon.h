#pragma once

#include "common/widget/material_icon.h"

// The chevron that leads to the next item, in the interactive colour, mirrored in
// right-to-left text.
class AppNavigateNextIcon : public MaterialIcon {
  Q_OBJECT
 public:
  explicit AppNavigateNextIcon(QWidget* parent = nullptr);

 protected:
  void changeEvent(QEvent* event) override;
};
