#pragma once

#include <QListWidget>
#include <functional>

// A list whose rows the user drags into a new place. It does not move anything itself: it
// reports each drop as (old index, new index) with the new index counted before the removal
// (moving the first of six rows to the end reports 0 → 6), and the owner rebuilds the rows.
class ReorderableCardList : public QListWidget {
  Q_OBJECT
 public:
  explicit ReorderableCardList(std::function<void(int oldIndex, int newIndex)> onReorder,
                               QWidget* parent = nullptr);

 protected:
  void dropEvent(QDropEvent* event) override;

 private:
  std::function<void(int, int)> m_onReorder;
};
