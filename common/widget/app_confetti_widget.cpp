/*
 * Places the child in a grid cell without margins; the alignment keeps it from being stretched
 * over the frame.
 */
#include "common/widget/app_confetti_widget.h"

#include <QGridLayout>

AppConfettiWidget::AppConfettiWidget(QWidget* child, bool celebrate, QWidget* parent)
    : QWidget(parent), m_child(child), m_celebrate(celebrate) {
  auto* stack = new QGridLayout(this);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->addWidget(child, 0, 0, Qt::AlignTop | Qt::AlignLeading);
}

#include "moc_app_confetti_widget.cpp"
