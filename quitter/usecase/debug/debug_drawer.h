#pragma once

#include <QWidget>

// The developer menu as the side panel the screen frame opens at its end side for privileged
// accounts: it holds the menu's content alone.
class DebugDrawer : public QWidget {
  Q_OBJECT
 public:
  explicit DebugDrawer(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
