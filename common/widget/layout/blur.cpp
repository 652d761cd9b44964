#include "common/widget/layout/blur.h"

#include <QGraphicsBlurEffect>
#include <QVBoxLayout>

Blur::Blur(QWidget* child, bool isBlurred, double sigma, QWidget* parent)
    : QWidget(parent), m_child(child), m_sigma(sigma) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(child);
  setBlurred(isBlurred);
}

void Blur::setBlurred(bool isBlurred) {
  m_blurred = isBlurred;
  if (!isBlurred) {
    m_child->setGraphicsEffect(nullptr);
    return;
  }
  auto* effect = new QGraphicsBlurEffect;
  // The effect's radius spans about two standard deviations.
  effect->setBlurRadius(2 * m_sigma);
  effect->setBlurHints(QGraphicsBlurEffect::QualityHint);
  m_child->setGraphicsEffect(effect);
}

#include "moc_blur.cpp"
