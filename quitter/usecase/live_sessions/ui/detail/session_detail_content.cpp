/*
 * Builds the column that goes with a session's video: a scroll area that takes the spare height
 * and, beneath it, an optional question box that does not scroll away. The box is moved into the
 * new column, not made here; null means no box.
 */
#include "quitter/usecase/live_sessions/ui/detail/session_detail_content.h"

#include <QVBoxLayout>

#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "quitter/usecase/live_sessions/ui/detail/session_info_widget.h"
#include "quitter/usecase/live_sessions/ui/detail/session_question_input.h"

QWidget* sessionDetailContent(const LiveSession& session, bool live,
                              SessionQuestionInput* questionInput) {
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* info = new QWidget;
  auto* infoColumn = new QVBoxLayout(info);
  infoColumn->setContentsMargins(0, 0, 0, 0);
  infoColumn->addWidget(new SessionInfoWidget(session, live));
  // Keeps the texts at the top when the scroll area is taller than they are.
  infoColumn->addStretch(1);
  auto* scroll = new AppScrollArea;
  scroll->setContent(new AppMaxWidthContainer(info));
  column->addWidget(scroll, 1);
  if (questionInput) {
    column->addWidget(questionInput);
    // The caller may have hidden the box while moving it between forms, and adding it to a layout
    // does not undo that.
    questionInput->show();
  }
  return content;
}
