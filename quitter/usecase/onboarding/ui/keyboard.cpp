#include "quitter/usecase/onboarding/ui/keyboard.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QTimer>

#include "quitter/usecase/onboarding/ui/keyboard_single_key.h"

namespace {
constexpr int kKeyboardGap = 8;
}  // namespace

Keyboard::Keyboard(Actions actions, bool decimalEnabled, QStringList digitLabels,
                   QString decimalSeparator, QWidget* parent)
    : QWidget(parent), m_actions(std::move(actions)), m_decimalEnabled(decimalEnabled) {
  setObjectName("onboarding_keyboard");
  setFocusPolicy(Qt::StrongFocus);
  // A phone's keypad does not mirror for right-to-left languages.
  setLayoutDirection(Qt::LeftToRight);
  for (int digit = 0; digit <= 9; ++digit) {
    auto* key = new KeyboardSingleKey(
        KeyboardSingleKey::Kind::digit, digitLabels.value(digit),
        [this, digit] { m_actions.onDigit(digit); }, this);
    key->setObjectName(QStringLiteral("keyboard_key_%1").arg(digit));
    m_digits.append(key);
  }
  m_backspace = new KeyboardSingleKey(
      KeyboardSingleKey::Kind::backspace, {}, [this] { m_actions.onBackspace(); }, this);
  m_backspace->setObjectName("keyboard_key_backspace");
  std::function<void()> decimal;
  if (decimalEnabled) decimal = [this] { m_actions.onDecimal(); };
  m_decimal = new KeyboardSingleKey(KeyboardSingleKey::Kind::decimal, decimalSeparator,
                                    std::move(decimal), this);
  m_decimal->setObjectName("keyboard_key_decimal");

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(kKeyboardGap);
  const int rows[3][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column)
      grid->addWidget(m_digits[rows[row][column]], row, column);
  }
  grid->addWidget(m_decimal, 3, 0);
  grid->addWidget(m_digits[0], 3, 1);
  grid->addWidget(m_backspace, 3, 2);
}

KeyboardSingleKey* Keyboard::digitKey(int digit) const { return m_digits.value(digit); }

void Keyboard::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // After the first frame, so the page around it is in place to receive the focus.
  QTimer::singleShot(0, this, [this] {
    if (!hasFocus()) setFocus(Qt::OtherFocusReason);
  });
}

bool Keyboard::event(QEvent* event) {
  // Tab would move the focus on, and every key typed after it would be lost.
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
      event->accept();
      return true;
    }
  }
  return QWidget::event(event);
}

void Keyboard::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Backspace:
      m_actions.onBackspace();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      m_actions.onForward();
      return;
    default:
      break;
  }
  const QString typed = event->text();
  if (typed.size() == 1) {
    const QChar c = typed.front();
    if (c == u'.' || c == u',') {
      if (m_decimalEnabled) m_actions.onDecimal();
      return;
    }
    if (c.isDigit()) {
      m_actions.onDigit(c.digitValue());
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

#include "moc_keyboard.cpp"
