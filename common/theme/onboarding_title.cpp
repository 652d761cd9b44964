#include "common/theme/onboarding_title.h"

#include "common/theme/app_theme_data.h"
#include "common/theme/onboarding_theme.h"

OnboardingTitle::OnboardingTitle(const QString& text, QWidget* parent)
    : ThemedTextLabel(
          text,
          [](const QWidget* widget) {
            const AppThemeData& ambient = AppThemeData::of(widget);
            return onboardingThemeData(ambient).textTheme.titleLarge;
          },
          parent) {
  setAlignment(Qt::AlignCenter);
}

#include "moc_onboarding_title.cpp"
