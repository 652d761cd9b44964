/*
 * Draws a row of text tabs and lets the mouse and the arrow keys choose one. Both kinds of input
 * end in setCurrentIndex, which alone changes the choice after construction, repaints and emits
 * the signal. Painting and hit testing share tabRect, so a click lands on the tab that is drawn
 * there.
 */
#include "quitter/usecase/moderation/moderation_tab_bar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "common/theme/app_theme_data.h"

namespace {
constexpr int kTabBarHeight = 46;
constexpr int kTabLabelPadding = 16;
constexpr int kTabIndicatorHeight = 3;
}  // namespace

// The starting index is stored directly, without a range check or a signal, so it must be valid
// for the labels.
ModerationTabBar::ModerationTabBar(QStringList labels, bool scrollable, int currentIndex,
                                   QWidget* parent)
    : QWidget(parent), m_labels(std::move(labels)), m_scrollable(scrollable),
      m_current(currentIndex) {
  setFixedHeight(kTabBarHeight);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Indexes out of range are ignored, which lets the arrow keys step past either end harmlessly. The
// new index is stored before the signal, so slots already read it from currentIndex().
void ModerationTabBar::setCurrentIndex(int index) {
  if (index == m_current || index < 0 || index >= m_labels.size()) return;
  m_current = index;
  update();
  emit currentChanged(index);
}

QFont ModerationTabBar::labelFont(bool selected) const {
  const TabBarThemeData& tabs = AppThemeData::of(this).tabBarTheme;
  return (selected ? tabs.labelStyle : tabs.unselectedLabelStyle).font(font());
}

QRect ModerationTabBar::tabRect(int index) const {
  if (!m_scrollable) {
    // The max avoids dividing by zero without labels. Whole pixels only: 100 over 3 tabs gives 33
    // each and leaves one pixel in no tab.
    const int width = this->width() / std::max<qsizetype>(1, m_labels.size());
    const int x = index * width;
    return QRect(layoutDirection() == Qt::RightToLeft ? this->width() - x - width : x, 0, width,
                 height());
  }
  int x = 0;
  for (int i = 0; i <= index && i < m_labels.size(); ++i) {
    // Measured in the selected font for every tab, so boxes don't shift when the choice moves. A
    // label 60 wide gives a tab of 92.
    const int width = QFontMetrics(labelFont(true)).horizontalAdvance(m_labels[i]) +
                      2 * kTabLabelPadding;
    if (i == index) {
      // Right to left mirrors the box: in a width of 300, a first tab of 92 starts at 208.
      return QRect(layoutDirection() == Qt::RightToLeft ? this->width() - x - width : x, 0, width,
                   height());
    }
    x += width;
  }
  return {};
}

QSize ModerationTabBar::sizeHint() const {
  int width = 0;
  for (const QString& label : m_labels) {
    width += QFontMetrics(labelFont(true)).horizontalAdvance(label) + 2 * kTabLabelPadding;
  }
  return {width, kTabBarHeight};
}

void ModerationTabBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const TabBarThemeData& tabs = AppThemeData::of(this).tabBarTheme;
  for (int i = 0; i < m_labels.size(); ++i) {
    const bool selected = i == m_current;
    const QRect box = tabRect(i);
    painter.setFont(labelFont(selected));
    painter.setPen(selected ? tabs.labelColor : tabs.unselectedLabelColor);
    // Text may use half the padding, 8 on each side, before it is shortened with an ellipsis.
    painter.drawText(box.adjusted(kTabLabelPadding / 2, 0, -kTabLabelPadding / 2, 0),
                     Qt::AlignCenter,
                     painter.fontMetrics().elidedText(m_labels[i], Qt::ElideRight,
                                                      box.width() - kTabLabelPadding));
    if (selected) {
      painter.fillRect(QRect(box.left(), height() - kTabIndicatorHeight, box.width(),
                             kTabIndicatorHeight),
                       tabs.indicatorColor);
    }
  }
  if (hasFocus()) {
    painter.setPen(QPen(tabs.indicatorColor, 1, Qt::DotLine));
    // An outline reaches one pixel past a QRect's width and height, hence 3 at the far edges
    // against 2 at the near ones.
    painter.drawRect(tabRect(m_current).adjusted(2, 2, -3, -3));
  }
}

void ModerationTabBar::mouseReleaseEvent(QMouseEvent* event) {
  // The boxes don't overlap or depend on the choice, so at most one matches.
  for (int i = 0; i < m_labels.size(); ++i) {
    if (tabRect(i).contains(event->position().toPoint())) setCurrentIndex(i);
  }
}

// Keys follow the screen: right to left, the next tab lies to the left, so Right steps back by
// one.
void ModerationTabBar::keyPressEvent(QKeyEvent* event) {
  const bool rtl = layoutDirection() == Qt::RightToLeft;
  if (event->key() == Qt::Key_Right) {
    setCurrentIndex(m_current + (rtl ? -1 : 1));
  } else if (event->key() == Qt::Key_Left) {
    setCurrentIndex(m_current + (rtl ? 1 : -1));
  } else {
    QWidget::keyPressEvent(event);
  }
}

#include "moc_moderation_tab_bar.cpp"
