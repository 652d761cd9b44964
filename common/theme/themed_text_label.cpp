#include "common/theme/themed_text_label.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "common/scope/app_scope.h"
#include "common/scope/layout_queries.h"

ThemedTextLabel::ThemedTextLabel(const QString& text, StyleOf styleOf, QWidget* parent)
    : QLabel(parent), m_styleOf(std::move(styleOf)) {
  // Text from a back end or a person must show as written; markup is opted into by the app.
  setTextFormat(Qt::PlainText);
  setText(text);
  setWordWrap(true);
  applyStyle();
}

void ThemedTextLabel::changeEvent(QEvent* event) {
  // A theme reaches widgets as a palette change; a new parent may bring another theme.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange) {
    applyStyle();
  }
  if (event->type() == QEvent::LayoutDirectionChange) update();
  QLabel::changeEvent(event);
}

void ThemedTextLabel::paintEvent(QPaintEvent* event) {
  // QLabel reads plain text in the direction of its first strong letter, so English text
  // would keep to the left of a right-to-left screen. Rich text carries its direction in its
  // markup (see RichTextLabel) and is left to QLabel.
  const bool rich = textFormat() == Qt::RichText ||
                    (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
  constexpr Qt::TextInteractionFlags kSelectable =
      Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
  if (rich || (textInteractionFlags() & kSelectable)) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  drawFrame(&painter);
  const Qt::LayoutDirection reading = readingDirection(text(), layoutDirection());
  int flags = QStyle::visualAlignment(layoutDirection(), alignment()) |
              (reading == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
  if (wordWrap()) flags |= Qt::TextWordWrap;
  QStyleOption option;
  option.initFrom(this);
  const QRect box = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
  style()->drawItemText(&painter, box, flags, option.palette, isEnabled(), text(),
                        foregroundRole());
}

void ThemedTextLabel::applyStyle() {
  if (m_applying) return;
  m_applying = true;
  m_styleOf(this).applyTo(*this, AppScope::of(this)->textScaleFactor());
  m_applying = false;
}

#include "moc_themed_text_label.cpp"
