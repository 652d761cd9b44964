#pragma once

#include <QLabel>
#include <functional>

#include "common/theme/app_text_style.h"

// A label whose font and colour come from a text style of the theme that applies to it, taken
// again whenever that theme changes.
class ThemedTextLabel : public QLabel {
  Q_OBJECT
 public:
  using StyleOf = std::function<AppTextStyle(const QWidget* widget)>;

  ThemedTextLabel(const QString& text, StyleOf styleOf, QWidget* parent = nullptr);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void applyStyle();

  StyleOf m_styleOf;
  bool m_applying = false;
};
