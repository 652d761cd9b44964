/*
 * Switches a line edit between hidden and readable text. A click flips m_obscured, applies it to
 * the editor and repaints; the glyph is derived from the same flag, so icon and echo mode change
 * together.
 */
#include "quitter/usecase/credentials/ui/password_visibility_button.h"

#include <QLineEdit>

#include "common/theme/app_theme_data.h"

namespace {
// The icon set's "visibility" and "visibility_off".
constexpr char32_t kShowPasswordIcon = 0xE6BD;
constexpr char32_t kHidePasswordIcon = 0xE6BE;
}  // namespace

PasswordVisibilityButton::PasswordVisibilityButton(QWidget* parent)
    : AppIconButton(kShowPasswordIcon, std::nullopt, false, parent) {
  setObjectName("password_visibility_button");
  connect(this, &QAbstractButton::clicked, this, [this] {
    m_obscured = !m_obscured;
    applyEchoMode();
    update();
  });
}

void PasswordVisibilityButton::setEditor(QLineEdit* editor) {
  m_editor = editor;
  applyEchoMode();
}

void PasswordVisibilityButton::applyEchoMode() {
  // The QPointer is null before setEditor() and once the editor is destroyed. A click then still
  // flips the flag, and the next setEditor() applies it.
  if (m_editor) m_editor->setEchoMode(m_obscured ? QLineEdit::Password : QLineEdit::Normal);
}

char32_t PasswordVisibilityButton::iconCodePoint() const {
  return m_obscured ? kShowPasswordIcon : kHidePasswordIcon;
}

QColor PasswordVisibilityButton::iconColor() const {
  if (!isEnabled()) return AppIconButton::iconColor();
  return AppThemeData::of(this).colorScheme.onSurfaceVariant;
}
