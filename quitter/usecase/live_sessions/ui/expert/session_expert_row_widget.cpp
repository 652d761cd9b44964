/*
 * Shows a session's expert as one tappable line and opens the full page on a tap. The constructor
 * does all the work: it lays out picture and name, copies the expert's fields out of the session,
 * and wraps the line in the ink well that pushes ExpertDetailScreen.
 */
#include "quitter/usecase/live_sessions/ui/expert/session_expert_row_widget.h"

#include <QHBoxLayout>
#include <QLabel>

#include "common/navigation/app_navigator.h"
#include "common/widget/button/round_corners_inkwell.h"
#include "platform/detached_task.h"
#include "quitter/usecase/live_sessions/ui/expert/expert_avatar.h"
#include "quitter/usecase/live_sessions/ui/expert/expert_detail_screen.h"

SessionExpertRowWidget::SessionExpertRowWidget(LiveSession session, QWidget* parent)
    : QWidget(parent) {
  setObjectName("session_expert_row");
  auto* row = new QWidget;
  auto* rowLayout = new QHBoxLayout(row);
  rowLayout->setContentsMargins(0, 4, 4, 4);
  rowLayout->setSpacing(8);
  rowLayout->addWidget(new ExpertAvatar(QUrl(session.expertAvatarUrl), 20));
  auto* name = new QLabel(session.expertName + " " + session.expertSurname);
  name->setObjectName("session_expert_name");
  name->setTextFormat(Qt::PlainText);
  rowLayout->addWidget(name);
  // The session brings no registry page, so that field is empty and the page opened from here
  // leaves out the registry link.
  const ExpertDetails expert{session.expertName,     session.expertSurname, session.expertAvatarUrl,
                             session.expertJobTitle, session.expertBio,     std::nullopt};
  auto* ink = new RoundCornersInkWell(row, [this, expert] {
    runDetached(AppNavigator(this).push(new ExpertDetailScreen(expert)), "Opening the expert");
  });
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(ink);
  // The stretch takes the spare width, so the tappable area ends with the name.
  layout->addStretch(1);
}

#include "moc_session_expert_row_widget.cpp"
