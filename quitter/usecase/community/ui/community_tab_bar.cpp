/*
 * Lays out one button per label in equal slots and marks the selected one with a strip along the
 * bottom. A click only sends tabTapped; the selection moves when setCurrentIndex is called, which
 * restyles the buttons and repaints the strip. Each button paints its own label and places its
 * badge while painting, whereas the bar sets the buttons' geometry on resize and paints the strip
 * from the selected button's geometry.
 */
#include "quitter/usecase/community/ui/community_tab_bar.h"

#include <QAbstractButton>
#include <QPainter>

#include "common/theme/app_theme_data.h"
#include "quitter/usecase/community/ui/tab_indicator.h"

namespace {

constexpr int kTabBarMaxWidth = 800;

// One tab: its label, cut when too long, and its badge beside it, centred together; painted in
// the colours of the theme where the tab is at the time.
class CommunityTabButton : public QAbstractButton {
 public:
  CommunityTabButton(const QString& label, TabIndicator* badge) : m_badge(badge) {
    setText(label);
    setCursor(Qt::PointingHandCursor);
    if (m_badge) {
      // The button becomes the badge's parent, so it deletes the badge and the badge's position is
      // relative to the tab.
      m_badge->setParent(this);
      // Clicks on the badge count as clicks on the tab.
      m_badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
  }

  void setSelected(bool selected) {
    m_selected = selected;
    update();
  }
  bool isSelected() const { return m_selected; }
  // The label's colour now.
  QColor labelColor() const {
    const TabBarThemeData& theme = AppThemeData::of(this).tabBarTheme;
    return m_selected ? theme.labelColor : theme.unselectedLabelColor;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const TabBarThemeData& theme = AppThemeData::of(this).tabBarTheme;
    const QFont font = (m_selected ? theme.labelStyle : theme.unselectedLabelStyle).font(this->font());
    const QFontMetrics metrics(font);
    // isHidden() is true only for a badge that was hidden itself, not for one whose window is not
    // shown yet. The 6 is the gap between label and badge; a hidden badge takes no room at all.
    const int badgeWidth = m_badge && !m_badge->isHidden() ? m_badge->sizeHint().width() + 6 : 0;
    const int room = std::max(0, width() - 16 - badgeWidth);
    const QString shown = metrics.elidedText(text(), Qt::ElideRight, room);
    const int textWidth = metrics.horizontalAdvance(shown);
    // Label, gap and badge are centred as one block. With a tab 120 wide, a label of 50 and a
    // badge of 18, badgeWidth is 24 and start is (120 - 50 - 24) / 2 = 23: the label covers 23 to
    // 73 and the badge 79 to 97, leaving 23 on the right. Right to left, the label starts at 47
    // and the badge at 23.
    const int start = (width() - textWidth - badgeWidth) / 2;
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const int textX = rightToLeft ? width() - start - textWidth : start;
    QPainter painter(this);
    painter.setFont(font);
    painter.setPen(labelColor());
    painter.drawText(QRect(textX, 0, textWidth, height()), Qt::AlignCenter, shown);
    if (badgeWidth > 0) {
      const QSize size = m_badge->sizeHint();
      const int badgeX = rightToLeft ? textX - 6 - size.width() : textX + textWidth + 6;
      // The badge's place follows from the width of the cut label, known only here, so it is set
      // with each paint rather than by a layout.
      m_badge->setGeometry(badgeX, (height() - size.height()) / 2, size.width(), size.height());
    }
  }

 private:
  TabIndicator* m_badge;
  bool m_selected = false;
};

}  // namespace

CommunityTabBar::CommunityTabBar(const QStringList& labels, QWidget* parent) : QWidget(parent) {
  setObjectName("community_tab_bar");
  setFixedHeight(48);
  for (int i = 0; i < labels.size(); ++i) {
    // The first tab has no badge, but its null is still added to m_badges so that both lists keep
    // the same indices.
    TabIndicator* badge = i == 0 ? nullptr : new TabIndicator;
    auto* tab = new CommunityTabButton(labels[i], badge);
    tab->setParent(this);
    tab->setObjectName(QStringLiteral("community_tab_%1").arg(i));
    connect(tab, &QAbstractButton::clicked, this, [this, i] { emit tabTapped(i); });
    m_tabs << tab;
    m_badges << badge;
  }
  setCurrentIndex(0);
}

QColor CommunityTabBar::labelColor(int index) const {
  return static_cast<const CommunityTabButton*>(m_tabs.value(index))->labelColor();
}

void CommunityTabBar::setCurrentIndex(int index) {
  // An index without a tab leaves the selection as it is. With no labels at all, the constructor's
  // own call ends here.
  if (index < 0 || index >= m_tabs.size()) return;
  m_current = index;
  for (int i = 0; i < m_tabs.size(); ++i) {
    // The cast holds because the constructor puts nothing but CommunityTabButton into m_tabs.
    static_cast<CommunityTabButton*>(m_tabs[i])->setSelected(i == index);
  }
  // The strip belongs to the bar, not to the buttons, so the bar needs a repaint of its own.
  update();
}

QRect CommunityTabBar::tabsArea() const {
  // A bar 1000 wide gives an area of 800 starting at 100; a narrower bar is used in full.
  const int width = std::min(this->width(), kTabBarMaxWidth);
  return QRect((this->width() - width) / 2, 0, width, height());
}

void CommunityTabBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QRect area = tabsArea();
  const int count = static_cast<int>(m_tabs.size());
  for (int i = 0; i < count; ++i) {
    // The first tab sits at the reading start.
    const int slot = layoutDirection() == Qt::RightToLeft ? count - 1 - i : i;
    // Both edges come from the same formula, so neighbours meet without a gap and the rounding is
    // spread out. Three tabs in a width of 100 get the edges 0, 33, 66 and 100, hence widths of
    // 33, 33 and 34.
    const int left = area.left() + area.width() * slot / count;
    const int right = area.left() + area.width() * (slot + 1) / count;
    // The lowest 2 pixels stay free of buttons, which would otherwise cover the strip painted by
    // the bar.
    m_tabs[i]->setGeometry(left, 0, right - left, height() - 2);
  }
}

void CommunityTabBar::paintEvent(QPaintEvent*) {
  // Without tabs, m_current is still 0 and must not be used as an index.
  if (m_tabs.isEmpty()) return;
  QPainter painter(this);
  const QRect tab = m_tabs[m_current]->geometry();
  painter.fillRect(QRect(tab.left(), height() - 2, tab.width(), 2),
                   AppThemeData::of(this).tabBarTheme.indicatorColor);
}

#include "moc_community_tab_bar.cpp"
