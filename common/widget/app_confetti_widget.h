#pragma once

#include <QWidget>

// The frame of the celebrating detail screens: holds `child` at the top start. `celebrate` is
// kept for the screens that set it; the frame draws nothing of its own.
class AppConfettiWidget : public QWidget {
  Q_OBJECT
 public:
  AppConfettiWidget(QWidget* child, bool celebrate, QWidget* parent = nullptr);

  QWidget* child() const { return m_child; }
  bool celebrate() const { return m_celebrate; }
  void setCelebrate(bool celebrate) { m_celebrate = celebrate; }

 private:
  QWidget* m_child;
  bool m_celebrate;
};
