/*
 * Sets up the player screen for a running stream, with the session's texts and the caller's
 * question box, which may be null and is handed on to the content column.
 */
#include "quitter/usecase/live_sessions/ui/detail/session_detail_live_screen.h"

#include "quitter/usecase/live_sessions/ui/detail/session_detail_content.h"

SessionDetailLiveScreen::SessionDetailLiveScreen(const LiveSession& session,
                                                 SessionQuestionInput* questionInput,
                                                 QWidget* parent)
    : YouTubePlayerScreen(session.youtubeVideoId, sessionDetailContent(session, true, questionInput),
                          true, session.id, parent) {
  setObjectName("session_detail_live");
}

#include "moc_session_detail_live_screen.cpp"
