#include "quitter/usecase/credentials/ui/password_visibility_button.h"

#include <QLineEdit>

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
    if (m_editor) m_editor->setEchoMode(m_obscured ? QLineEdit::Password : QLineEdit::Normal);
    update();
  });
}

void PasswordVisibilityButton::setEditor(QLineEdit* editor) {
  m_editor = editor;
  if (m_editor) m_editor->setEchoMode(m_obscured ? QLineEdit::Password : QLineEdit::Normal);
}

char32_t PasswordVisibilityButton::iconCodePoint() const {
  return m_obscured ? kShowPasswordIcon : kHidePasswordIcon;
}
