#include "quitter/usecase/community/ui/community_tab_bar.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include "common/theme/app_theme_data.h"
#include "quitter/usecase/community/ui/tab_indicator.h"

namespace {

constexpr int kTabBarMaxWidth = 800;

// One tab: its label (cut with a fade when too long) and its badge.
class CommunityTabButton : public QAbstractButton {
 public:
  CommunityTabButton(const QString& label, TabIndicator* badge) {
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(6);
    row->addStretch(1);
    m_label = new QLabel(label);
    m_label->setObjectName("community_tab_label");
    m_label->setTextFormat(Qt::PlainText);
    // Squeezed below its text's width rather than pushing the badge out.
    m_label->setMinimumWidth(1);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_label, 0);
    if (badge) {
      badge->setAttribute(Qt::WA_TransparentForMouseEvents);
      row->addWidget(badge);
    }
    row->addStretch(1);
  }

  void setSelected(bool selected) {
    const TabBarThemeData& theme = AppThemeData::of(this).tabBarTheme;
    AppTextStyle style = selected ? theme.labelStyle : theme.unselectedLabelStyle;
    style.color = selected ? theme.labelColor : theme.unselectedLabelColor;
    style.applyTo(*m_label);
  }

 protected:
  void paintEvent(QPaintEvent*) override {}

 private:
  QLabel* m_label;
};

}  // namespace

CommunityTabBar::CommunityTabBar(const QStringList& labels, QWidget* parent) : QWidget(parent) {
  setObjectName("community_tab_bar");
  setFixedHeight(48);
  for (int i = 0; i < labels.size(); ++i) {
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

void CommunityTabBar::setCurrentIndex(int index) {
  if (index < 0 || index >= m_tabs.size()) return;
  m_current = index;
  for (int i = 0; i < m_tabs.size(); ++i) {
    static_cast<CommunityTabButton*>(m_tabs[i])->setSelected(i == index);
  }
  update();
}

QRect CommunityTabBar::tabsArea() const {
  const int width = std::min(this->width(), kTabBarMaxWidth);
  return QRect((this->width() - width) / 2, 0, width, height());
}

void CommunityTabBar::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The labels take the theme of the place the bar landed in.
  setCurrentIndex(m_current);
}

void CommunityTabBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QRect area = tabsArea();
  const int count = static_cast<int>(m_tabs.size());
  for (int i = 0; i < count; ++i) {
    // The first tab sits at the reading start.
    const int slot = layoutDirection() == Qt::RightToLeft ? count - 1 - i : i;
    const int left = area.left() + area.width() * slot / count;
    const int right = area.left() + area.width() * (slot + 1) / count;
    m_tabs[i]->setGeometry(left, 0, right - left, height() - 2);
  }
}

void CommunityTabBar::paintEvent(QPaintEvent*) {
  if (m_tabs.isEmpty()) return;
  QPainter painter(this);
  const QRect tab = m_tabs[m_current]->geometry();
  painter.fillRect(QRect(tab.left(), height() - 2, tab.width(), 2),
                   AppThemeData::of(this).tabBarTheme.indicatorColor);
}
