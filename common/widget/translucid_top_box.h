#pragma once

#include "common/widget/safe_screen_box.h"

// The status bar's height in the scaffold background colour at half opacity.
class TranslucidTopBox : public SafeScreenBox {
  Q_OBJECT
 public:
  explicit TranslucidTopBox(QWidget* parent = nullptr) : SafeScreenBox(std::nullopt, parent) {}

 protected:
  int boxHeight() const override { return topPadding(); }
  QColor fillColor() const override;
};
