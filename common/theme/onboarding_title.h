#pragma once

#include "common/theme/themed_text_label.h"

// A questionnaire title: centred, brand family, 26, weight 700, line height 1.28, in the colour
// of the ambient titleLarge.
class OnboardingTitle : public ThemedTextLabel {
  Q_OBJECT
 public:
  explicit OnboardingTitle(const QString& text, QWidget* parent = nullptr);
};
