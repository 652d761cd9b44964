#pragma once

#include <QMargins>
#include <QWidget>
#include <functional>

// A rounded surface in the home-row background colour. With an action it is pressable and
// shows the hover colour under a pointer.
class AppCard : public QWidget {
  Q_OBJECT
 public:
  AppCard(QWidget* child, std::function<void()> onPressed = {}, QMargins padding = {},
          QMargins margin = {}, QWidget* parent = nullptr);

  // The hover colour lies over it now.
  bool showsHoverColor() const { return m_onPressed && m_hovered; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  std::function<void()> m_onPressed;
  QMargins m_margin;
  bool m_hovered = false;
};
