#pragma once

#include <QMetaObject>

#include "common/widget/button/app_icon_button.h"

// The leading button of an app bar: an icon that pops the screen. On the first route of its
// navigator there is nothing to go back to, so it takes no space and shows nothing.
class AppBarIconButton : public AppIconButton {
  Q_OBJECT
 public:
  QSize sizeHint() const override;

  // True when the route that holds `widget` has a route below it.
  static bool routeCanPop(const QWidget* widget);

  // The Cupertino look's colour and chevron, else the Material icon in the secondary text colour.
  QColor iconColor() const override;
  char32_t iconCodePoint() const override;

 protected:
  AppBarIconButton(std::optional<QColor> color, char32_t materialIcon, QWidget* parent);

  bool event(QEvent* event) override;

 private:
  void updateShown();

  char32_t m_materialIcon;
  QMetaObject::Connection m_navigatorConnection;
};
