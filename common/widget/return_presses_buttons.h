#pragma once

#include <QObject>

class QWidget;

// Return and Enter press the focused button of the window, as Space does: Qt's buttons answer
// only Space (a push button's Return belongs to its dialog's default button, so those are left
// alone).
class ReturnPressesButtons : public QObject {
  Q_OBJECT
 public:
  explicit ReturnPressesButtons(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* m_window;
};
