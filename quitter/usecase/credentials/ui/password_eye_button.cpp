/*
 * Draws a checkable eye button that cross-fades between two glyphs whenever it is toggled. The
 * toggled signal restarts the animation, each new value asks for a repaint, and paintEvent()
 * blends both glyphs until the animation ends and the base class paints alone again.
 */
#include "quitter/usecase/credentials/ui/password_eye_button.h"

#include <QPainter>
#include <QVariantAnimation>

#include "common/widget/material_icon.h"

namespace {
constexpr char32_t kEyeVisibility = 0xE6BD;
constexpr char32_t kEyeVisibilityOff = 0xE6BE;
}  // namespace

PasswordEyeButton::PasswordEyeButton(QWidget* parent)
    : AppIconButton(kEyeVisibility, std::nullopt, false, parent),
      m_fade(new QVariantAnimation(this)) {
  setObjectName("password_eye");
  setCheckable(true);
  m_fade->setDuration(kCrossFadeMs);
  m_fade->setStartValue(0.0);
  m_fade->setEndValue(1.0);
  connect(m_fade, &QVariantAnimation::valueChanged, this, [this] { update(); });
  connect(this, &QAbstractButton::toggled, this, [this] {
    // start() has no effect on a running animation, so a toggle in mid-fade needs the stop to
    // begin again from 0.
    m_fade->stop();
    m_fade->start();
  });
}

char32_t PasswordEyeButton::iconCodePoint() const {
  return isChecked() ? kEyeVisibilityOff : kEyeVisibility;
}

void PasswordEyeButton::paintEvent(QPaintEvent* event) {
  if (m_fade->state() != QAbstractAnimation::Running) {
    AppIconButton::paintEvent(event);
    return;
  }
  const double shown = m_fade->currentValue().toDouble();
  // The checked state has already changed when the fade begins, so the outgoing glyph is the one
  // for the opposite state.
  const char32_t previous = isChecked() ? kEyeVisibility : kEyeVisibilityOff;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // At a value of 0.25 the old glyph is painted at 0.75 and the new one at 0.25.
  painter.setOpacity(1.0 - shown);
  MaterialIcon::paint(painter, rect(), previous, 24, iconColor(), false);
  painter.setOpacity(shown);
  MaterialIcon::paint(painter, rect(), iconCodePoint(), 24, iconColor(), false);
}
