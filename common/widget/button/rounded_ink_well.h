#pragma once

#include <QWidget>
#include <functional>

// A tappable area around a child whose hover and press wash is clipped to a corner radius.
class RoundedInkWell : public QWidget {
  Q_OBJECT
 public:
  bool showsWash() const { return m_hovered || m_pressed; }
  double cornerRadius() const { return m_radius; }

 protected:
  RoundedInkWell(QWidget* child, std::function<void()> onTap, double radius, QWidget* parent);

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  std::function<void()> m_onTap;
  double m_radius;
  bool m_hovered = false;
  bool m_pressed = false;
};
