#pragma once

#include <QWidget>
#include <memory>

struct AppThemeData;

// A part of the widget tree that uses a theme of its own: every widget inside reads this
// theme instead of the app's.
class ThemeOverride : public QWidget {
  Q_OBJECT
 public:
  explicit ThemeOverride(QWidget* parent = nullptr);
  ~ThemeOverride() override;

  const AppThemeData& theme() const;
  void setTheme(std::shared_ptr<const AppThemeData> theme);

 private:
  std::shared_ptr<const AppThemeData> m_theme;
};
