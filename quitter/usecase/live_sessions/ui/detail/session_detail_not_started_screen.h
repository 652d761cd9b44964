#pragma once

#include <QPointer>
#include <memory>

#include "common/widget/localized_widget.h"
#include "quitter/usecase/live_sessions/api/live_session.h"
#include "quitter/usecase/live_sessions/ui/detail/session_question_input.h"

class LiveSessionsChangeNotifier;
class QVBoxLayout;
class TimeProvider;

// A session before its start: its date, texts and expert, register and calendar buttons while the
// start is ahead, and the question box when one is given.
class SessionDetailNotStartedScreen : public LocalizedWidget {
  Q_OBJECT
 public:
  SessionDetailNotStartedScreen(LiveSession session, bool loading,
                                SessionQuestionInput* questionInput, QWidget* parent = nullptr);

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  void rebuildButtons();

  LiveSession m_session;
  bool m_loading;
  QPointer<SessionQuestionInput> m_questionInput;
  std::shared_ptr<LiveSessionsChangeNotifier> m_notifier;
  std::shared_ptr<TimeProvider> m_time;
  const AppLocalizations* m_texts = nullptr;
  QWidget* m_page = nullptr;
  QVBoxLayout* m_buttonsSlot = nullptr;
  QWidget* m_buttons = nullptr;
};
