#include "common/widget/focus_ring.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>

#include "common/theme/app_theme_data.h"

FocusRing::FocusRing(QWidget* window) : QWidget(window) {
  setObjectName("focus_ring");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
  qApp->installEventFilter(this);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget == this || widget->window() != window()) return false;
  switch (event->type()) {
    case QEvent::FocusIn:
      switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
          m_byKeyboard = m_keyPressedSinceClick;
          break;
        default:
          break;
      }
      m_target = widget;
      follow();
      break;
    case QEvent::FocusOut:
      if (widget == m_target) QMetaObject::invokeMethod(this, &FocusRing::follow, Qt::QueuedConnection);
      break;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
      m_keyPressedSinceClick = true;
      break;
    case QEvent::MouseButtonPress:
      m_byKeyboard = false;
      m_keyPressedSinceClick = false;
      follow();
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      // The control or one of its parents moved (a scroll), came or went.
      if (m_target && (widget == m_target || widget->isAncestorOf(m_target))) follow();
      break;
    default:
      break;
  }
  return false;
}

void FocusRing::follow() {
  QWidget* target = m_target;
  const bool shown = m_byKeyboard && target && target->hasFocus() && target->isVisible() &&
                     target != window();
  if (!shown) {
    hide();
    return;
  }
  const int margin = kGap + kWidth;
  const QRect area(target->mapTo(window(), QPoint(0, 0)), target->size());
  setGeometry(area.adjusted(-margin, -margin, margin, margin));
  raise();
  show();
  update();
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(AppThemeData::of(this).colorScheme.primary, kWidth);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const double inset = kWidth / 2.0;
  painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 8, 8);
}

#include "moc_focus_ring.cpp"
