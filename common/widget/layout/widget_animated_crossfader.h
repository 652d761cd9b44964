#pragma once

#include <QList>
#include <QWidget>

class QGraphicsOpacityEffect;

// Stacks its children at the top start and fades to the selected one in 200 ms (in with an
// ease-out, the others out with an ease-in). An index outside the list shows none.
class WidgetAnimatedCrossfader : public QWidget {
  Q_OBJECT
 public:
  WidgetAnimatedCrossfader(QList<QWidget*> children, int selectedIndex, QWidget* parent = nullptr);

  void setSelectedIndex(int index);
  int selectedIndex() const { return m_selectedIndex; }
  // A child's opacity now, 0 to 1.
  double opacityOf(int index) const;

  QSize sizeHint() const override;

  static constexpr int kDurationMs = 200;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QList<QWidget*> m_children;
  QList<QGraphicsOpacityEffect*> m_effects;
  int m_selectedIndex;
};
