#pragma once

#include <QPointer>

#include "common/widget/button/app_icon_button.h"

class QLineEdit;

// The eye at the end of a password field: a press shows what was typed, the next hides it again.
class PasswordVisibilityButton : public AppIconButton {
  Q_OBJECT
 public:
  explicit PasswordVisibilityButton(QWidget* parent = nullptr);

  // The editor whose text it shows or hides; hidden until the first press.
  void setEditor(QLineEdit* editor);
  bool isTextObscured() const { return m_obscured; }

  char32_t iconCodePoint() const override;
  // The field's secondary colour, like its label, rather than the text colour.
  QColor iconColor() const override;

 private:
  void applyEchoMode();

  QPointer<QLineEdit> m_editor;
  bool m_obscured = true;
};
