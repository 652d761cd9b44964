#pragma once

#include <QLayout>
#include <QList>

// Lays its items out in rows that wrap onto new runs when the width runs out, in reading
// order, each run aligned to the start or the end side.
class WrapLayout : public QLayout {
  Q_OBJECT
 public:
  enum class Alignment { start, end };

  WrapLayout(int spacing, int runSpacing, Alignment alignment, QWidget* parent = nullptr);
  ~WrapLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override { return static_cast<int>(m_items.size()); }
  QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
  QLayoutItem* takeAt(int index) override;

  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // Places the items in `rect` (only measures when `apply` is false); gives the height used.
  int arrange(const QRect& rect, bool apply) const;

  QList<QLayoutItem*> m_items;
  int m_spacing;
  int m_runSpacing;
  Alignment m_alignment;
};
