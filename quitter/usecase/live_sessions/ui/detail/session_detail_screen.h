#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

#include "platform/scheduler.h"
#include "quitter/usecase/live_sessions/api/live_session.h"
#include "quitter/usecase/live_sessions/domain/live_session_calculator.h"
#include "quitter/usecase/live_sessions/ui/detail/session_question_input.h"

class TimeProvider;

// One session's page, in the form its status asks for: not started (also while the status is
// still unknown), live or recorded. The status is asked for every second while the page is open,
// one request at a time; a question being typed stays when the form changes.
class SessionDetailScreen : public QWidget {
  Q_OBJECT
 public:
  static constexpr std::chrono::seconds kStatusPoll{1};

  explicit SessionDetailScreen(LiveSession session, QWidget* parent = nullptr);
  // A session known only by its id (a tapped reminder): a progress indicator until it is found.
  explicit SessionDetailScreen(QString sessionId, QWidget* parent = nullptr);
  ~SessionDetailScreen() override;

  enum class Form { loading, notStarted, live, finished };
  Form form() const { return m_form; }
  std::optional<LiveSessionStatus> status() const { return m_status; }
  SessionQuestionInput* questionInput() const { return m_questionInput; }

 private:
  SessionDetailScreen(std::optional<LiveSession> session, QString sessionId, QWidget* parent);

  QCoro::Task<> loadSession(QString id);
  void tick();
  void checkStatus();
  QCoro::Task<> refreshStatus(QString id);
  void showForm();
  bool wantsQuestionInput() const;

  std::optional<LiveSession> m_session;
  std::optional<LiveSessionStatus> m_status;
  bool m_acceptsQuestions = false;
  bool m_statusInFlight = false;
  std::shared_ptr<TimeProvider> m_time;
  std::shared_ptr<Scheduler> m_scheduler;
  std::optional<Scheduler::Id> m_nextTick;
  LiveSessionCalculator m_calculator;
  Form m_form = Form::loading;
  bool m_formShowsInput = false;
  bool m_formLoading = false;
  QWidget* m_shown = nullptr;
  QPointer<SessionQuestionInput> m_questionInput;
};
