#pragma once

#include <QAbstractButton>
#include <QMetaObject>
#include <optional>

// The leading button of an app bar: an icon that pops the screen. On the first route of its
// navigator there is nothing to go back to, so it takes no space and shows nothing.
class AppBarIconButton : public QAbstractButton {
  Q_OBJECT
 public:
  QSize sizeHint() const override;

  // True when the route that holds `widget` has a route below it.
  static bool routeCanPop(const QWidget* widget);

  // The colour it draws with now.
  QColor iconColor() const;
  // The glyph it draws now (a toolkit icon code point).
  char32_t iconCodePoint() const;

 protected:
  AppBarIconButton(std::optional<QColor> color, char32_t materialIcon, QWidget* parent);

  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void updateShown();

  std::optional<QColor> m_color;
  char32_t m_materialIcon;
  QMetaObject::Connection m_navigatorConnection;
};
