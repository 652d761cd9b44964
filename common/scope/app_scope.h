#pragma once

#include <QMargins>
#include <QPalette>
#include <QWidget>
#include <memory>

class AppLocalizations;
struct AppThemeData;

// What a widget learns from its place in the app: the theme, the message catalogue, the text
// scale and the layout direction. The app's root widget is the scope; a widget finds it by
// walking up its parents. Widgets outside any window (offscreen renders, tests) fall back to the
// global scope. It sits below theme/ and widget/: it holds the theme and the catalogue without
// knowing what is inside them.
class AppScope : public QWidget {
  Q_OBJECT
 public:
  explicit AppScope(QWidget* parent = nullptr);
  ~AppScope() override;

  // The scope the widget lives in: the nearest ancestor scope, else the global one.
  static AppScope* of(const QWidget* widget);
  // The global scope (the app's root once it exists), kept in the service registry.
  static AppScope* global();

  // The app's theme; none until one is set (`AppThemeData::of` then answers the light theme).
  const AppThemeData* theme() const { return m_theme.get(); }
  // Applies the theme to the standard widgets inside (its palette) and tells the others. A
  // template so that only the caller, who knows the theme, needs its definition.
  template <typename Theme>
  void setTheme(std::shared_ptr<Theme> theme) {
    const QPalette palette = theme->palette();
    applyTheme(std::move(theme), palette);
  }
  const AppLocalizations* localizations() const { return m_localizations; }
  void setLocalizations(const AppLocalizations* localizations);

  // The user's text enlargement: 1.0 is the standard size.
  double textScaleFactor() const { return m_textScaleFactor; }
  void setTextScaleFactor(double factor);

  // The parts of the view that system bars cover (status bar on top, navigation bar below):
  // none on the desktop.
  QMargins viewPadding() const { return m_viewPadding; }
  void setViewPadding(const QMargins& padding);

 signals:
  // The theme, catalogue or text scale changed: open screens repaint from the new values.
  void changed();
  // Another catalogue (the app's language changed); `changed` follows.
  void localizationsChanged();

 private:
  void applyTheme(std::shared_ptr<const AppThemeData> theme, const QPalette& palette);

  std::shared_ptr<const AppThemeData> m_theme;
  const AppLocalizations* m_localizations = nullptr;
  double m_textScaleFactor = 1.0;
  QMargins m_viewPadding;
};
