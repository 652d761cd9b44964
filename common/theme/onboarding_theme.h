#pragma once

#include "common/theme/theme_override.h"

struct AppThemeData;

// The larger type of the onboarding questionnaire: the ambient theme with titleLarge, bodyLarge,
// bodyMedium and bodySmall replaced (not merged), each keeping only its ambient colour.
AppThemeData onboardingThemeData(const AppThemeData& ambient);

// Holds `child` under the onboarding type; follows changes of the theme around it.
class OnboardingTheme : public ThemeOverride {
  Q_OBJECT
 public:
  explicit OnboardingTheme(QWidget* child, QWidget* parent = nullptr);

 protected:
  bool event(QEvent* event) override;

 private:
  void refresh();

  QMetaObject::Connection m_scopeChanged;
};
