#pragma once

#include "common/theme/themed_text_label.h"

// A questionnaire answer: centred, 24, weight 500, in the colour of the ambient bodyLarge.
class OnboardingAnswer : public ThemedTextLabel {
  Q_OBJECT
 public:
  explicit OnboardingAnswer(const QString& text, QWidget* parent = nullptr);
};
