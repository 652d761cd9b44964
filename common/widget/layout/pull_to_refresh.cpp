#include "common/widget/layout/pull_to_refresh.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "common/widget/circular_progress_indicator.h"
#include "platform/detached_task.h"

PullToRefresh::PullToRefresh(QAbstractScrollArea* area, std::function<QCoro::Task<>()> onRefresh)
    : QObject(area),
      m_area(area),
      m_onRefresh(std::move(onRefresh)),
      m_indicator(new CircularProgressIndicator(3.0, std::nullopt, area)) {
  m_indicator->setObjectName("pull_to_refresh_indicator");
  m_indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_indicator->hide();
  area->viewport()->installEventFilter(this);
}

void PullToRefresh::refresh() {
  if (m_refreshing) return;
  runDetached(run(), QStringLiteral("Refreshing the list"));
}

QCoro::Task<> PullToRefresh::run() {
  QPointer<PullToRefresh> self(this);
  m_refreshing = true;
  placeIndicator(kTrigger);
  std::exception_ptr failure;
  try {
    co_await m_onRefresh();
  } catch (...) {
    failure = std::current_exception();
  }
  if (self) {
    m_refreshing = false;
    m_indicator->hide();
  }
  if (failure) std::rethrow_exception(failure);
}

bool PullToRefresh::eventFilter(QObject* watched, QEvent* event) {
  if (!m_area || m_refreshing) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* press = static_cast<QMouseEvent*>(event);
      const QScrollBar* bar = m_area->verticalScrollBar();
      if (press->button() == Qt::LeftButton && bar->value() == bar->minimum()) {
        m_pressY = press->position().toPoint().y();
        m_pulled = 0;
      }
      break;
    }
    case QEvent::MouseMove:
      if (m_pressY) {
        m_pulled =
            std::max(0, static_cast<QMouseEvent*>(event)->position().toPoint().y() - *m_pressY);
        if (m_pulled > 0) {
          placeIndicator(m_pulled);
        } else {
          m_indicator->hide();
        }
      }
      break;
    case QEvent::MouseButtonRelease:
      if (m_pressY) {
        m_pressY.reset();
        if (m_pulled >= kTrigger) {
          refresh();
        } else {
          m_indicator->hide();
        }
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void PullToRefresh::placeIndicator(double pulled) {
  const QSize size = m_indicator->sizeHint();
  const double progress = std::min(1.0, pulled / kTrigger);
  const int top =
      static_cast<int>(kIndicatorTop * progress) - (progress < 1.0 ? size.height() / 2 : 0);
  m_indicator->setGeometry((m_area->width() - size.width()) / 2, top, size.width(), size.height());
  m_indicator->show();
  m_indicator->raise();
}

#include "moc_pull_to_refresh.cpp"
