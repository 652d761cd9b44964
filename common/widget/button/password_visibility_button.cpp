#include "common/widget/button/password_visibility_button.h"

#include <QLineEdit>
#include <QPainter>
#include <QVariantAnimation>

#include "common/theme/app_theme_data.h"
#include "common/widget/material_icon.h"

namespace {
// The icon set's "visibility" and "visibility_off".
constexpr char32_t kShowPasswordIcon = 0xE6BD;
constexpr char32_t kHidePasswordIcon = 0xE6BE;
}  // namespace

PasswordVisibilityButton::PasswordVisibilityButton(QWidget* parent)
    : AppIconButton(kShowPasswordIcon, std::nullopt, false, parent),
      m_fade(new QVariantAnimation(this)) {
  setObjectName("password_visibility_button");
  setCheckable(true);
  m_fade->setDuration(kCrossFadeMs);
  m_fade->setStartValue(0.0);
  m_fade->setEndValue(1.0);
  connect(m_fade, &QVariantAnimation::valueChanged, this, [this] { update(); });
  connect(this, &QAbstractButton::toggled, this, [this] {
    applyEchoMode();
    m_fade->stop();
    m_fade->start();
  });
}

void PasswordVisibilityButton::setEditor(QLineEdit* editor) {
  m_editor = editor;
  applyEchoMode();
}

void PasswordVisibilityButton::applyEchoMode() {
  if (m_editor) m_editor->setEchoMode(isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

char32_t PasswordVisibilityButton::iconCodePoint() const {
  return isChecked() ? kHidePasswordIcon : kShowPasswordIcon;
}

bool PasswordVisibilityButton::isFading() const {
  return m_fade->state() == QAbstractAnimation::Running;
}

QColor PasswordVisibilityButton::glyphColor() const {
  if (!isEnabled()) return AppIconButton::iconColor();
  return AppThemeData::of(this).colorScheme.onSurfaceVariant;
}

QColor PasswordVisibilityButton::iconColor() const {
  QColor color = glyphColor();
  if (isFading()) color.setAlphaF(color.alphaF() * m_fade->currentValue().toDouble());
  return color;
}

void PasswordVisibilityButton::paintEvent(QPaintEvent* event) {
  // The wash and the new glyph, then the old glyph fading out over it.
  AppIconButton::paintEvent(event);
  if (!isFading()) return;
  QColor fadingOut = glyphColor();
  fadingOut.setAlphaF(fadingOut.alphaF() * (1.0 - m_fade->currentValue().toDouble()));
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  MaterialIcon::paint(painter, rect(), isChecked() ? kShowPasswordIcon : kHidePasswordIcon, 24,
                      fadingOut, false);
}

#include "moc_password_visibility_button.cpp"
