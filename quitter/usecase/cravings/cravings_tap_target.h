#pragma once

#include <QWidget>
#include <functional>

// A picture that acts as a button in an app bar: a tap runs `onTap`.
class CravingsTapTarget : public QWidget {
  Q_OBJECT
 public:
  CravingsTapTarget(QWidget* child, std::function<void()> onTap, QWidget* parent = nullptr);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::function<void()> m_onTap;
};
