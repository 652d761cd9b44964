#include "common/theme/onboarding_answer.h"

#include "common/theme/app_theme_data.h"
#include "common/theme/onboarding_theme.h"

OnboardingAnswer::OnboardingAnswer(const QString& text, QWidget* parent)
    : ThemedTextLabel(
          text,
          [](const QWidget* widget) {
            return onboardingThemeData(AppThemeData::of(widget)).textTheme.bodyLarge;
          },
          parent) {
  setAlignment(Qt::AlignCenter);
}

#include "moc_onboarding_answer.cpp"
