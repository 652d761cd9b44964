#pragma once

#include <QList>
#include <QWidget>

class TabIndicator;

// The community screen's three tabs of equal width, 48 high and at most 800 wide, with a 2 high
// indicator under the selected one; the mentions and buddies tabs carry a badge.
class CommunityTabBar : public QWidget {
  Q_OBJECT
 public:
  explicit CommunityTabBar(const QStringList& labels, QWidget* parent = nullptr);

  int currentIndex() const { return m_current; }
  void setCurrentIndex(int index);
  TabIndicator* badge(int index) const { return m_badges.value(index); }
  QWidget* tab(int index) const { return m_tabs.value(index); }
  QColor labelColor(int index) const;

  QSize sizeHint() const override { return {360, 48}; }

 signals:
  // A tap on a tab; the caller decides whether to select it.
  void tabTapped(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QRect tabsArea() const;

  QList<QWidget*> m_tabs;
  QList<TabIndicator*> m_badges;
  int m_current = 0;
};
