#pragma once

#include <QPointer>

#include "common/widget/button/app_icon_button.h"

class QLineEdit;
class QVariantAnimation;

// The eye at the end of a password field: a press shows what was typed, the next hides it again.
// Checked while the text is shown; its glyph cross-fades when it changes.
class PasswordVisibilityButton : public AppIconButton {
  Q_OBJECT
 public:
  explicit PasswordVisibilityButton(QWidget* parent = nullptr);

  // The editor whose text it shows or hides; hidden until the first press.
  void setEditor(QLineEdit* editor);
  bool isTextObscured() const { return !isChecked(); }

  char32_t iconCodePoint() const override;
  // The field's secondary colour, like its label, rather than the text colour; while the glyph
  // fades in, that colour at the share already shown.
  QColor iconColor() const override;

  static constexpr int kCrossFadeMs = 200;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void applyEchoMode();
  QColor glyphColor() const;
  bool isFading() const;

  QPointer<QLineEdit> m_editor;
  QVariantAnimation* m_fade;
};
