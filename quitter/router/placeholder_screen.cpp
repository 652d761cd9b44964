#include "quitter/router/placeholder_screen.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderScreen::PlaceholderScreen(const QString& screenClass, const QString& routeName,
                                     QWidget* parent)
    : QWidget(parent), m_screenClass(screenClass), m_routeName(routeName) {
  setObjectName("placeholder_" + screenClass);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(screenClass, this);
  title->setObjectName("placeholder_screen_class");
  title->setAlignment(Qt::AlignCenter);
  QFont font = title->font();
  font.setPointSizeF(font.pointSizeF() * 1.6);
  font.setBold(true);
  title->setFont(font);
  auto* route = new QLabel(routeName, this);
  route->setObjectName("placeholder_route_name");
  route->setAlignment(Qt::AlignCenter);
  layout->addStretch();
  layout->addWidget(title);
  layout->addWidget(route);
  layout->addStretch();
}
