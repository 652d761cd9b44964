#pragma once

#include <QList>
#include <QWidget>

// The floating actions of a transparent page, for its top end corner: a 56 high row, 12 from
// the content on the start side and below.
class PositionedAppbarActions : public QWidget {
  Q_OBJECT
 public:
  explicit PositionedAppbarActions(QList<QWidget*> actions, QWidget* parent = nullptr);

  // Its place in `area`: the top corner on the end side.
  QRect geometryIn(const QRect& area) const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // Layout margins stay where they are set, so the start side is chosen anew on every change.
  void applyPadding();
};
