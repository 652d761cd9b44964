#pragma once

#include <QCoro/QCoroTask>
#include <memory>

#include "common/widget/localized_widget.h"
#include "quitter/usecase/live_sessions/api/live_session.h"

class AppIconButton;
class AppTextFormField;
class SendQuestionUseCase;

// The box for asking the session's expert: sending is possible while the field holds text; a
// sent question clears it, a failure offers to send again and keeps what was typed.
class SessionQuestionInput : public LocalizedWidget {
  Q_OBJECT
 public:
  explicit SessionQuestionInput(LiveSession session, QWidget* parent = nullptr);

  bool canSend() const { return m_canSend; }
  QString text() const;

 signals:
  void canSendChanged(bool canSend);

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  void setCanSend(bool canSend);
  QCoro::Task<> send();

  LiveSession m_session;
  std::shared_ptr<SendQuestionUseCase> m_sendQuestion;
  AppTextFormField* m_field;
  AppIconButton* m_send;
  bool m_canSend = false;
  bool m_sending = false;
};
