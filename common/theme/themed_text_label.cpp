#include "common/theme/themed_text_label.h"

#include <QEvent>

#include "common/scope/app_scope.h"

ThemedTextLabel::ThemedTextLabel(const QString& text, StyleOf styleOf, QWidget* parent)
    : QLabel(text, parent), m_styleOf(std::move(styleOf)) {
  setWordWrap(true);
  applyStyle();
}

void ThemedTextLabel::changeEvent(QEvent* event) {
  // A theme reaches widgets as a palette change; a new parent may bring another theme.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange) {
    applyStyle();
  }
  QLabel::changeEvent(event);
}

void ThemedTextLabel::applyStyle() {
  if (m_applying) return;
  m_applying = true;
  m_styleOf(this).applyTo(*this, AppScope::of(this)->textScaleFactor());
  m_applying = false;
}
