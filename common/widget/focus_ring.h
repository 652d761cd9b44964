#pragma once

#include <QPointer>
#include <QWidget>

// The ring around the control that has the keyboard, in the theme's primary colour, drawn over
// the window it is made in. It shows once the keyboard moved the focus (Tab, Shift+Tab, a
// shortcut) and hides at the next mouse press, as on the web; it follows the control as it moves
// or scrolls. Qt also names Tab as the reason when it moves the focus on by itself (the focused
// control was hidden by a click that opened another page): only a key pressed since the last
// click counts.
class FocusRing : public QWidget {
  Q_OBJECT
 public:
  explicit FocusRing(QWidget* window);

  // The control the ring is drawn around; none while it is hidden.
  QWidget* target() const { return isVisible() ? m_target.data() : nullptr; }

  static constexpr int kGap = 2;
  static constexpr int kWidth = 2;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void follow();

  QPointer<QWidget> m_target;
  bool m_byKeyboard = false;
  bool m_keyPressedSinceClick = false;
};
