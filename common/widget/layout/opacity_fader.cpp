#include "common/widget/layout/opacity_fader.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QWidget>

OpacityFader::OpacityFader(QWidget* target, int fadeInMs, int fadeOutMs, WhenFadedOut whenFadedOut)
    : QObject(target),
      m_target(target),
      m_effect(new QGraphicsOpacityEffect(target)),
      m_animation(new QPropertyAnimation(m_effect, "opacity", this)),
      m_fadeInMs(fadeInMs),
      m_fadeOutMs(fadeOutMs),
      m_whenFadedOut(whenFadedOut),
      m_shown(whenFadedOut == WhenFadedOut::hide ? !target->isHidden() : true) {
  m_effect->setOpacity(m_shown ? 1.0 : 0.0);
  // A full opacity draws straight, without the effect's off-screen copy.
  m_effect->setEnabled(!m_shown);
  target->setGraphicsEffect(m_effect);
  connect(m_animation, &QPropertyAnimation::finished, this, &OpacityFader::finish);
}

void OpacityFader::setShown(bool shown) {
  if (shown == m_shown || !m_target) return;
  m_shown = shown;
  m_animation->stop();
  m_effect->setEnabled(true);
  if (shown) m_target->show();
  const int duration = shown ? m_fadeInMs : m_fadeOutMs;
  if (duration <= 0) {
    m_effect->setOpacity(shown ? 1.0 : 0.0);
    finish();
    return;
  }
  m_animation->setDuration(duration);
  m_animation->setStartValue(m_effect->opacity());
  m_animation->setEndValue(shown ? 1.0 : 0.0);
  m_animation->start();
}

OpacityFader* OpacityFader::fadeInFromTransparent(QWidget* target, int fadeInMs) {
  auto* fader = new OpacityFader(target, fadeInMs, 0, WhenFadedOut::keepPlace);
  fader->setShown(false);
  fader->setShown(true);
  return fader;
}

double OpacityFader::opacity() const { return m_effect->opacity(); }

void OpacityFader::finish() {
  if (!m_target) return;
  if (m_shown) {
    m_effect->setEnabled(false);
  } else if (m_whenFadedOut == WhenFadedOut::hide) {
    m_target->hide();
  }
}

#include "moc_opacity_fader.cpp"
