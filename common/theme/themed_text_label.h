#pragma once

#include <QLabel>
#include <functional>

#include "common/theme/app_text_style.h"

// A label whose font and colour come from a text style of the theme that applies to it, taken
// again whenever that theme changes. Its text is plain: tags show as written unless a subclass
// that writes its own markup (RichTextLabel) asks for rich text. Its text is placed by the widget's layout direction,
// whatever the script of the text: start-aligned text starts on the right in a right-to-left
// layout (see readingDirection for the order inside the text).
class ThemedTextLabel : public QLabel {
  Q_OBJECT
 public:
  using StyleOf = std::function<AppTextStyle(const QWidget* widget)>;

  ThemedTextLabel(const QString& text, StyleOf styleOf, QWidget* parent = nullptr);

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void applyStyle();

  StyleOf m_styleOf;
  bool m_applying = false;
};
