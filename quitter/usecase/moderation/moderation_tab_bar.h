#pragma once

#include <QStringList>
#include <QWidget>

// A row of text tabs 46 high with the theme's indicator under the chosen one. Fixed: the tabs
// share the width. Scrollable: each as wide as its label with 16 on both sides, from the start
// edge.
class ModerationTabBar : public QWidget {
  Q_OBJECT
 public:
  ModerationTabBar(QStringList labels, bool scrollable, int currentIndex = 0,
                   QWidget* parent = nullptr);

  int currentIndex() const { return m_current; }
  void setCurrentIndex(int index);
  // The tab's box in this widget.
  QRect tabRect(int index) const;

  QSize sizeHint() const override;

 signals:
  void currentChanged(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QFont labelFont(bool selected) const;

  QStringList m_labels;
  bool m_scrollable;
  int m_current;
};
