/*
 * Keeps one session's page in step with its status. A repeating tick compares the clock with the
 * early-question rule and polls the status, and both lead to showForm, which picks a form and
 * swaps the shown widget when something visible has changed. A page opened by id starts with the
 * loading form, and polling has no effect until loadSession has stored the session. The question
 * box is owned here and lent to the forms, so its text survives a swap.
 */
#include "quitter/usecase/live_sessions/ui/detail/session_detail_screen.h"

#include <QVBoxLayout>

#include "common/widget/circular_progress_indicator.h"
#include "common/widget/scaffold/app_transparent_scaffold.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/usecase/live_sessions/domain/get_session_status_use_case.h"
#include "quitter/usecase/live_sessions/domain/get_session_use_case.h"
#include "quitter/usecase/live_sessions/live_sessions_log.h"
#include "quitter/usecase/live_sessions/ui/detail/session_detail_finished_screen.h"
#include "quitter/usecase/live_sessions/ui/detail/session_detail_live_screen.h"
#include "quitter/usecase/live_sessions/ui/detail/session_detail_not_started_screen.h"
#include "quitter/usecase/live_sessions/ui/detail/session_question_input.h"

// The session is copied, not moved, because its id is read in the same call and the order in which
// arguments are evaluated is not fixed.
SessionDetailScreen::SessionDetailScreen(LiveSession session, QWidget* parent)
    : SessionDetailScreen(std::optional<LiveSession>(session), session.id, parent) {}

SessionDetailScreen::SessionDetailScreen(QString sessionId, QWidget* parent)
    : SessionDetailScreen(std::nullopt, std::move(sessionId), parent) {}

// Both public constructors end here. The id is used just when no session was given.
SessionDetailScreen::SessionDetailScreen(std::optional<LiveSession> session, QString sessionId,
                                         QWidget* parent)
    : QWidget(parent),
      m_session(std::move(session)),
      m_time(getIt<TimeProvider>()),
      m_scheduler(Scheduler::current()) {
  setObjectName("session_detail_screen");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (m_session) {
    m_status = m_session->status;
    m_acceptsQuestions = m_calculator.acceptsEarlyQuestions(*m_session, m_time->now());
  } else {
    // The status stays unknown even after this load; the first poll that follows it fills it in.
    runDetached(loadSession(sessionId), "Loading a live session");
  }
  showForm();
  tick();
}

SessionDetailScreen::~SessionDetailScreen() {
  // The scheduled callback holds a bare pointer to this page and must not run after it is gone.
  if (m_nextTick) m_scheduler->cancel(*m_nextTick);
}

QCoro::Task<> SessionDetailScreen::loadSession(QString id) {
  QPointer<SessionDetailScreen> self(this);
  const std::shared_ptr<GetSessionUseCase> useCase = getIt<GetSessionUseCase>();
  try {
    LiveSession session = co_await useCase->launch(id);
    // The page may have been closed during the wait, so members are touched only after this check.
    if (!self) co_return;
    m_acceptsQuestions = m_calculator.acceptsEarlyQuestions(session, m_time->now());
    m_session = std::move(session);
    showForm();
  } catch (const std::exception& failure) {
    // The progress indicator stays; the load is not repeated.
    qCDebug(lcLiveSessions) << "Live session" << id << "not loaded:" << failure.what();
  }
}

// Schedules the next round itself, whether or not the poll just started has been answered.
void SessionDetailScreen::tick() {
  checkStatus();
  m_nextTick = m_scheduler->schedule(kStatusPoll, [this] { tick(); });
}

void SessionDetailScreen::checkStatus() {
  if (!m_session) return;
  // Checked against the clock on each tick, even while a status request is pending, so the
  // question box appears or goes on time when the network is slow.
  const bool accepts = m_calculator.acceptsEarlyQuestions(*m_session, m_time->now());
  if (accepts != m_acceptsQuestions) {
    m_acceptsQuestions = accepts;
    showForm();
  }
  // A slow answer must not be overtaken by a later one: one request at a time.
  if (m_statusInFlight) return;
  runDetached(refreshStatus(m_session->id), "Polling a live session's status");
}

// Asks for the status once. The in-flight flag is set before the wait and cleared on success and
// failure alike; left set, it would stop polling for good.
QCoro::Task<> SessionDetailScreen::refreshStatus(QString id) {
  QPointer<SessionDetailScreen> self(this);
  m_statusInFlight = true;
  const std::shared_ptr<GetSessionStatusUseCase> useCase = getIt<GetSessionStatusUseCase>();
  std::optional<LiveSessionStatus> status;
  try {
    status = co_await useCase->launch(id);
  } catch (const std::exception& failure) {
    // The next poll tries again.
    qCDebug(lcLiveSessions) << "Live session status poll failed:" << failure.what();
  }
  if (!self) co_return;
  m_statusInFlight = false;
  // After a failed request the status is empty and the last known one stays in force.
  if (status && status != m_status) {
    m_status = status;
    showForm();
  }
}

// Reads m_form, so showForm must set the new form before calling this.
bool SessionDetailScreen::wantsQuestionInput() const {
  if (!m_session) return false;
  if (m_form == Form::live) return m_session->sessionType == LiveSession::kQuestionsAndAnswersType;
  // An unknown status does not count as upcoming, so the box waits for the first answer.
  if (m_form == Form::notStarted) return m_status == LiveSessionStatus::upcoming && m_acceptsQuestions;
  return false;
}

// Picks the form from session and status, then rebuilds if the form, the question box or the
// loading mark differs. When an unknown status becomes upcoming, the form stays notStarted but
// loading turns from true to false, so the page is made again without its indicator.
void SessionDetailScreen::showForm() {
  Form form = Form::loading;
  if (m_session) {
    if (m_status == LiveSessionStatus::live) {
      form = Form::live;
    } else if (m_status == LiveSessionStatus::finished) {
      form = Form::finished;
    } else {
      // Also taken while the status is still unknown.
      form = Form::notStarted;
    }
  }
  const Form previous = m_form;
  m_form = form;
  const bool input = wantsQuestionInput();
  const bool loading = !m_status.has_value();
  // The player is not made again while the form stays.
  if (m_shown && form == previous && input == m_formShowsInput && loading == m_formLoading) return;
  m_formShowsInput = input;
  m_formLoading = loading;
  // Made once, on first need, and reused by later forms.
  if (input && !m_questionInput) m_questionInput = new SessionQuestionInput(*m_session, this);
  // The question box outlives the form it sat in.
  if (m_questionInput) {
    m_questionInput->hide();
    m_questionInput->setParent(this);
  }
  // The box has been moved out by now, so it is not deleted with the old form. The deletion waits
  // for the event loop, as the call may come from inside that form.
  if (m_shown) {
    m_shown->hide();
    m_shown->deleteLater();
  }
  SessionQuestionInput* given = input ? m_questionInput.data() : nullptr;
  switch (form) {
    case Form::loading: {
      auto* centre = new QWidget;
      auto* column = new QVBoxLayout(centre);
      auto* progress = new CircularProgressIndicator;
      progress->setObjectName("session_detail_loading");
      column->addWidget(progress, 0, Qt::AlignCenter);
      AppTransparentScaffold::Options options;
      options.body = centre;
      m_shown = new AppTransparentScaffold(std::move(options));
      break;
    }
    case Form::notStarted:
      m_shown = new SessionDetailNotStartedScreen(*m_session, loading, given);
      break;
    case Form::live: m_shown = new SessionDetailLiveScreen(*m_session, given); break;
    case Form::finished: m_shown = new SessionDetailFinishedScreen(*m_session); break;
  }
  layout()->addWidget(m_shown);
}

#include "moc_session_detail_screen.cpp"
