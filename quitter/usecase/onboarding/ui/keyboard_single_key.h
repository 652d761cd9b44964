#pragma once

#include <QAbstractButton>
#include <functional>

// One key of the onboarding keypad: a digit, the backspace or the decimal key. `toast` runs what
// it carries; a key whose action is empty (the decimal key turned off) is invisible and inert.
class KeyboardSingleKey : public QAbstractButton {
  Q_OBJECT
 public:
  enum class Kind { digit, backspace, decimal };

  KeyboardSingleKey(Kind kind, QString label, std::function<void()> action,
                    QWidget* parent = nullptr);

  Kind kind() const { return m_kind; }
  void toast();

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Kind m_kind;
  std::function<void()> m_action;
};
