#include "common/theme/onboarding_theme.h"

#include <QEvent>
#include <QVBoxLayout>

#include "common/fonts/fonts.h"
#include "common/scope/app_scope.h"
#include "common/theme/app_theme_data.h"

AppThemeData onboardingThemeData(const AppThemeData& ambient) {
  AppThemeData t = ambient;
  const auto replaced = [](const AppTextStyle& old, std::optional<QString> family, double size,
                           int weight, std::optional<double> height) {
    AppTextStyle s;
    s.family = std::move(family);
    s.size = size;
    s.weight = weight;
    s.height = height;
    s.color = old.color;
    return s;
  };
  auto& text = t.textTheme;
  text.titleLarge = replaced(text.titleLarge, Fonts::poppins(), 26, 700, 1.28);
  text.bodyLarge = replaced(text.bodyLarge, std::nullopt, 24, 500, std::nullopt);
  text.bodyMedium = replaced(text.bodyMedium, std::nullopt, 14, 400, std::nullopt);
  text.bodySmall = replaced(text.bodySmall, std::nullopt, 12, 400, std::nullopt);
  return t;
}

OnboardingTheme::OnboardingTheme(QWidget* child, QWidget* parent) : ThemeOverride(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(child);
  refresh();
}

bool OnboardingTheme::event(QEvent* event) {
  // Moved under another parent: another theme may be around us now.
  if (event->type() == QEvent::ParentChange) refresh();
  return ThemeOverride::event(event);
}

void OnboardingTheme::refresh() {
  QObject::disconnect(m_scopeChanged);
  m_scopeChanged = connect(AppScope::of(parentWidget()), &AppScope::changed, this,
                           &OnboardingTheme::refresh);
  setTheme(std::make_shared<AppThemeData>(onboardingThemeData(AppThemeData::of(parentWidget()))));
}

#include "moc_onboarding_theme.cpp"
