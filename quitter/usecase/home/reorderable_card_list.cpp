#include "quitter/usecase/home/reorderable_card_list.h"

#include <QDropEvent>

#include "common/widget/layout/phone_scrolling.h"

ReorderableCardList::ReorderableCardList(std::function<void(int, int)> onReorder,
                                         QWidget* parent)
    : QListWidget(parent), m_onReorder(std::move(onReorder)) {
  setDragDropMode(QAbstractItemView::InternalMove);
  setDefaultDropAction(Qt::MoveAction);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setFrameShape(QFrame::NoFrame);
  setSpacing(4);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  // A drag moves a card here; the wheel scrolls.
  PhoneScrolling::install(this);
  viewport()->setAutoFillBackground(false);
  setAttribute(Qt::WA_TranslucentBackground);
  setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"
                               "QListWidget::item:selected { background: transparent; }"));
}

void ReorderableCardList::dropEvent(QDropEvent* event) {
  const int oldIndex = currentRow();
  const QPoint at = event->position().toPoint();
  QListWidgetItem* target = itemAt(at);
  int newIndex = count();
  if (target) {
    newIndex = row(target);
    // The lower half of a row drops after it.
    if (at.y() > visualItemRect(target).center().y()) ++newIndex;
  }
  // The owner rebuilds the rows; the view moves nothing.
  event->setDropAction(Qt::IgnoreAction);
  event->accept();
  if (oldIndex >= 0 && m_onReorder) m_onReorder(oldIndex, newIndex);
}

#include "moc_reorderable_card_list.cpp"
