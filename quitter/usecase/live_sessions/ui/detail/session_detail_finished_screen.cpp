/*
 * Sets up the player screen for a recording: the session's video with its texts and no question
 * box, since null is passed for it.
 */
#include "quitter/usecase/live_sessions/ui/detail/session_detail_finished_screen.h"

#include "quitter/usecase/live_sessions/ui/detail/session_detail_content.h"

SessionDetailFinishedScreen::SessionDetailFinishedScreen(const LiveSession& session, QWidget* parent)
    : YouTubePlayerScreen(session.youtubeVideoId, sessionDetailContent(session, false, nullptr),
                          false, session.id, parent) {
  setObjectName("session_detail_finished");
}

#include "moc_session_detail_finished_screen.cpp"
