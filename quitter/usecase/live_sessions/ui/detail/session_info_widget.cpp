/*
 * Stacks a session's prefix, title, expert row and description in one column. The widgets are made
 * once from the session passed in, so a changed session needs a new widget.
 */
#include "quitter/usecase/live_sessions/ui/detail/session_info_widget.h"

#include <QVBoxLayout>

#include "quitter/usecase/live_sessions/ui/session_texts.h"
#include "quitter/usecase/live_sessions/ui/expert/session_expert_row_widget.h"

SessionInfoWidget::SessionInfoWidget(const LiveSession& session, bool spaceBelow, QWidget* parent)
    : QWidget(parent) {
  setObjectName("session_info");
  auto* column = new QVBoxLayout(this);
  // The lower margin of 16 is added on request; the detail content asks for it when the session is
  // live.
  column->setContentsMargins(16, 16, 16, spaceBelow ? 16 : 0);
  column->setSpacing(4);
  column->addWidget(SessionTexts::prefix(session));
  column->addWidget(SessionTexts::title(session));
  column->addWidget(new SessionExpertRowWidget(session));
  column->addWidget(SessionTexts::description(session, std::nullopt));
}

#include "moc_session_info_widget.cpp"
