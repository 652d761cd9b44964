#include "common/widget/layout/wrap_layout.h"

#include <QWidget>

WrapLayout::WrapLayout(int spacing, int runSpacing, Alignment alignment, QWidget* parent)
    : QLayout(parent), m_spacing(spacing), m_runSpacing(runSpacing), m_alignment(alignment) {
  setContentsMargins(0, 0, 0, 0);
}

WrapLayout::~WrapLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void WrapLayout::addItem(QLayoutItem* item) { m_items.append(item); }

QLayoutItem* WrapLayout::takeAt(int index) {
  if (index < 0 || index >= m_items.size()) return nullptr;
  return m_items.takeAt(index);
}

int WrapLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize WrapLayout::sizeHint() const {
  int width = 0;
  int height = 0;
  for (const QLayoutItem* item : m_items) {
    if (item->isEmpty()) continue;
    if (width > 0) width += m_spacing;
    width += item->sizeHint().width();
    height = std::max(height, item->sizeHint().height());
  }
  return {width, height};
}

QSize WrapLayout::minimumSize() const {
  QSize size;
  for (const QLayoutItem* item : m_items) size = size.expandedTo(item->minimumSize());
  return size;
}

void WrapLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  arrange(rect, true);
}

int WrapLayout::arrange(const QRect& rect, bool apply) const {
  const bool rtl = parentWidget() && parentWidget()->isRightToLeft();
  QList<QList<QLayoutItem*>> runs{{}};
  int runWidth = 0;
  for (QLayoutItem* item : m_items) {
    if (item->isEmpty()) continue;
    const int w = item->sizeHint().width();
    if (!runs.last().isEmpty() && runWidth + m_spacing + w > rect.width()) {
      runs.append(QList<QLayoutItem*>());
      runWidth = 0;
    }
    runWidth += (runs.last().isEmpty() ? 0 : m_spacing) + w;
    runs.last().append(item);
  }
  int y = rect.y();
  for (const QList<QLayoutItem*>& run : std::as_const(runs)) {
    if (run.isEmpty()) continue;
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : run) {
      width += item->sizeHint().width();
      height = std::max(height, item->sizeHint().height());
    }
    width += m_spacing * (static_cast<int>(run.size()) - 1);
    // Items follow the reading direction; the run sits at its start or its end.
    const bool atLeft = (m_alignment == Alignment::start) != rtl;
    int x = atLeft ? rect.x() : rect.x() + rect.width() - width;
    if (apply) {
      QList<QLayoutItem*> ordered = run;
      if (rtl) std::reverse(ordered.begin(), ordered.end());
      for (QLayoutItem* item : ordered) {
        const QSize size = item->sizeHint();
        item->setGeometry(QRect(QPoint(x, y + (height - size.height()) / 2), size));
        x += size.width() + m_spacing;
      }
    }
    y += height + m_runSpacing;
  }
  return std::max(0, y - rect.y() - m_runSpacing);
}

#include "moc_wrap_layout.cpp"
