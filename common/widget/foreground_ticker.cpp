#include "common/widget/foreground_ticker.h"

#include <QGuiApplication>

ForegroundTicker::ForegroundTicker(std::chrono::milliseconds period, std::function<void()> tick,
                                   QObject* parent)
    : QObject(parent),
      m_period(period),
      m_tick(std::move(tick)),
      m_scheduler(Scheduler::current()) {
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) {
              if (!m_heldInBackground) return;
              m_heldInBackground = false;
              m_tick();
              start();
            } else if (m_running) {
              stop();
              m_heldInBackground = true;
            }
          });
}

ForegroundTicker::~ForegroundTicker() { cancelPending(); }

void ForegroundTicker::start() {
  if (m_running) return;
  m_running = true;
  scheduleNext();
}

void ForegroundTicker::stop() {
  m_running = false;
  m_heldInBackground = false;
  cancelPending();
}

void ForegroundTicker::scheduleNext() {
  m_pending = m_scheduler->schedule(m_period, [this] {
    m_pending.reset();
    if (!m_running) return;
    scheduleNext();
    m_tick();
  });
}

void ForegroundTicker::cancelPending() {
  if (m_pending) m_scheduler->cancel(*m_pending);
  m_pending.reset();
}

#include "moc_foreground_ticker.cpp"
