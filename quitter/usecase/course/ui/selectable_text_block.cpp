/*
 * Shows HTML text that can be selected and takes its height from its width. heightForWidth
 * measures a copy of the document, sizeHint builds on it, and resizeEvent asks the layout again
 * when the height no longer fits. Selections are passed on through selectedPart.
 */
#include "quitter/usecase/course/ui/selectable_text_block.h"

#include <QContextMenuEvent>
#include <QTextDocument>

SelectableTextBlock::SelectableTextBlock(const QString& html, const QFont& font, QWidget* parent)
    : QTextBrowser(parent) {
  setFrameShape(QFrame::NoFrame);
  setFont(font);
  document()->setDefaultFont(font);
  document()->setDocumentMargin(0);
  setOpenLinks(false);
  setHtml(html);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setCursorWidth(2);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  viewport()->setAutoFillBackground(false);
  // Only the base is set: the text colour still follows the theme around the block.
  QPalette transparentBase = palette();
  transparentBase.setColor(QPalette::Base, Qt::transparent);
  setPalette(transparentBase);
  connect(this, &QTextEdit::selectionChanged, this, [this] {
    const QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
      // selectedText marks paragraph breaks with U+2029, so they become newlines before the text
      // is sent on.
      emit selectedPart(cursor.selectedText().replace(QChar::ParagraphSeparator, '\n'));
    }
  });
}

int SelectableTextBlock::heightForWidth(int width) const {
  // Setting the text width on the shown document would lay it out anew, so a parentless copy is
  // measured and deleted here.
  QTextDocument* copy = document()->clone();
  copy->setTextWidth(width);
  const int height = qCeil(copy->size().height());
  delete copy;
  return height;
}

QSize SelectableTextBlock::sizeHint() const {
  const int width = qMax(this->width(), 200);
  return {width, heightForWidth(width)};
}

void SelectableTextBlock::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

void SelectableTextBlock::resizeEvent(QResizeEvent* event) {
  QTextBrowser::resizeEvent(event);
  const int wanted = heightForWidth(width());
  if (wanted != height()) updateGeometry();
}

#include "moc_selectable_text_block.cpp"
