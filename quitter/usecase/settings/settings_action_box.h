#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

class AppOutlineButton;
class ThemeOverride;

// A boxed call to action of the settings screens: a title and a text, and beside them a rounded
// outline button in the action's colour.
class SettingsActionBox : public QWidget {
  Q_OBJECT
 public:
  SettingsActionBox(const QString& title, const QString& text, const QString& buttonText,
                    const QColor& color, std::function<void()> action, QWidget* parent = nullptr);

  AppOutlineButton* button() const { return m_button; }

 protected:
  bool event(QEvent* event) override;

 private:
  // The button's look from the theme around the box, in the action's colour.
  void applyButtonTheme();

  QColor m_color;
  ThemeOverride* m_buttonTheme;
  AppOutlineButton* m_button;
  bool m_applying = false;
};
