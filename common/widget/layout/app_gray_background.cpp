#include "common/widget/layout/app_gray_background.h"

#include <QPainter>
#include <QVBoxLayout>

#include "common/theme/dark_mode_checker.h"

AppGrayBackground::AppGrayBackground(QWidget* child, QWidget* parent) : QWidget(parent) {
  setObjectName("app_gray_background");
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (child) layout->addWidget(child);
}

QColor AppGrayBackground::fillColor() const {
  return isDarkMode(this) ? QColor(0xFF121212) : QColor(0xFFF7F4F4);
}

void AppGrayBackground::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), fillColor()); }

#include "moc_app_gray_background.cpp"
