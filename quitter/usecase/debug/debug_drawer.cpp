/*
 * Wraps the developer menu in a panel without margins and paints the background behind it.
 */
#include "quitter/usecase/debug/debug_drawer.h"

#include <QPainter>
#include <QVBoxLayout>

#include "common/theme/app_theme_data.h"
#include "quitter/usecase/debug/debug_content.h"

DebugDrawer::DebugDrawer(QWidget* parent) : QWidget(parent) {
  setObjectName("debug_drawer");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new DebugContent);
}

void DebugDrawer::paintEvent(QPaintEvent*) {
  // The colour is read at each paint, so a repaint after a theme change uses the new one.
  QPainter(this).fillRect(rect(), AppThemeData::of(this).cardColor);
}

#include "moc_debug_drawer.cpp"
