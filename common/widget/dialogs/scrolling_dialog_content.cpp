#include "common/widget/dialogs/scrolling_dialog_content.h"

#include <QEvent>
#include <QScrollBar>

#include "common/theme/dark_mode_checker.h"

namespace {
constexpr int kScrollStripWidth =
    ScrollingDialogContent::kThumbThickness + 2 * ScrollingDialogContent::kThumbMargin;
}  // namespace

ScrollingDialogContent::ScrollingDialogContent(QWidget* child, QWidget* parent)
    : QScrollArea(parent) {
  setWidget(child);
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setAutoFillBackground(false);
  child->setAutoFillBackground(false);
  applyLook();
}

bool ScrollingDialogContent::hasHeightForWidth() const { return true; }

int ScrollingDialogContent::heightForWidth(int width) const {
  const QWidget* child = widget();
  const int childWidth = std::max(1, width - kScrollStripWidth - kChildGap);
  return child->hasHeightForWidth() ? child->heightForWidth(childWidth)
                                    : child->sizeHint().height();
}

QColor ScrollingDialogContent::thumbColor() const {
  return isDarkMode(this) ? QColor::fromRgba(0x80FFFFFF) : QColor::fromRgba(0x59000000);
}

void ScrollingDialogContent::changeEvent(QEvent* event) {
  QScrollArea::changeEvent(event);
  // A theme reaches widgets as a palette change; the gap follows the side of the thumb.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange ||
      event->type() == QEvent::LayoutDirectionChange) {
    applyLook();
  }
}

void ScrollingDialogContent::applyLook() {
  // Viewport margins stay on the side they are given, the bar moves with the direction.
  setViewportMargins(isRightToLeft() ? kChildGap : 0, 0, isRightToLeft() ? 0 : kChildGap, 0);
  const QColor thumb = thumbColor();
  verticalScrollBar()->setStyleSheet(
      QString("QScrollBar:vertical { background: transparent; border: none; width: %1px;"
              " margin: %2px; }"
              "QScrollBar::handle:vertical { background: rgba(%3, %4, %5, %6); border: none;"
              " border-radius: %7px; min-height: %8px; }"
              "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0;"
              " border: none; background: none; }"
              "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
          .arg(kScrollStripWidth)
          .arg(kThumbMargin)
          .arg(thumb.red())
          .arg(thumb.green())
          .arg(thumb.blue())
          .arg(thumb.alpha())
          .arg(kThumbThickness / 2.0)
          .arg(kThumbMinLength));
}

#include "moc_scrolling_dialog_content.cpp"
