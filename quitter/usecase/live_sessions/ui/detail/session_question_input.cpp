/*
 * Lets the user type a question and send it, keeping the send button in step with the field.
 * Typing enables the button through setCanSend, and a click starts the send coroutine, which holds
 * the button disabled until the answer. Success clears the field; failure keeps the text and opens
 * a dialog whose retry runs send again.
 */
#include "quitter/usecase/live_sessions/ui/detail/session_question_input.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>

#include "common/generated/app_localizations.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_icon_button.h"
#include "common/widget/dialogs/offline_dialog.h"
#include "common/widget/overlay_toast.h"
#include "common/widget/text/app_text_form_field.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/live_sessions/domain/send_question_use_case.h"

namespace {
constexpr char32_t kQuestionSendIcon = 0xE571;
constexpr int kQuestionMaxWidth = 800;
}  // namespace

SessionQuestionInput::SessionQuestionInput(LiveSession session, QWidget* parent)
    : LocalizedWidget(parent),
      m_session(std::move(session)),
      m_sendQuestion(getIt<SendQuestionUseCase>()) {
  setObjectName("session_question_input");
  setMaximumWidth(kQuestionMaxWidth);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 8, 8, 8);
  row->setSpacing(8);
  AppTextFormField::Options options;
  options.maxLines = 4;
  options.onChanged = [this](const QString& text) {
    // Typing during a send must not enable the button again, or a second question could go out
    // before the first is answered.
    if (!m_sending) setCanSend(!text.trimmed().isEmpty());
  };
  m_field = new AppTextFormField(std::move(options));
  m_field->setObjectName("session_question_field");
  row->addWidget(m_field, 1);
  m_send = new AppIconButton(kQuestionSendIcon, std::nullopt, true);
  m_send->setObjectName("session_question_send");
  m_send->setEnabled(false);
  connect(m_send, &QAbstractButton::clicked, this,
          [this] { runDetached(send(), "Sending a question to the expert"); });
  // Keeps the button at the lower edge as the field grows with its text.
  row->addWidget(m_send, 0, Qt::AlignBottom);
}

QString SessionQuestionInput::text() const { return m_field->text(); }

void SessionQuestionInput::retranslate(const AppLocalizations& texts) {
  m_field->setHintText(texts.live_session_ask_expert_hint(m_session.expertName));
}

void SessionQuestionInput::setCanSend(bool canSend) {
  m_send->setEnabled(canSend);
  // The signal is emitted for real changes, not for each keystroke.
  if (canSend == m_canSend) return;
  m_canSend = canSend;
  emit canSendChanged(canSend);
}

QCoro::Task<> SessionQuestionInput::send() {
  QPointer<SessionQuestionInput> self(this);
  // Read from the field on each run, so a retry sends the text as it stands then. Text of spaces
  // alone ends here.
  const QString question = m_field->text().trimmed();
  if (question.isEmpty()) co_return;
  m_sending = true;
  setCanSend(false);
  // A local copy keeps the use case alive if the box is destroyed during the wait.
  const std::shared_ptr<SendQuestionUseCase> useCase = m_sendQuestion;
  bool sent = false;
  try {
    co_await useCase->launch(m_session.id, question);
    sent = true;
  } catch (const std::exception&) {
    // Every failure is offered again below, with the text kept.
  }
  if (!self) co_return;
  // Cleared before the field is touched, so that later edits drive the button again.
  m_sending = false;
  if (sent) {
    OverlayToast(this, appTexts(this).live_session_question_sent()).show();
    m_field->setText(QString());
    m_field->clearFocus();
    setCanSend(false);
    co_return;
  }
  // The text may have been edited during the wait, so the button follows what the field holds now.
  setCanSend(!m_field->text().trimmed().isEmpty());
  OfflineDialog dialog(this, [this] { runDetached(send(), "Sending a question to the expert"); });
  // The dialog lives in this coroutine's frame, which the wait keeps alive until the dialog is
  // done.
  co_await dialog.show();
}

#include "moc_session_question_input.cpp"
