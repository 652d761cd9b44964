#pragma once

#include "quitter/usecase/live_sessions/api/live_session.h"
#include "quitter/usecase/live_sessions/ui/player/youtube_player_screen.h"

class SessionQuestionInput;

// A session streaming now: its video, its texts and, when given, the question box.
class SessionDetailLiveScreen : public YouTubePlayerScreen {
  Q_OBJECT
 public:
  SessionDetailLiveScreen(const LiveSession& session, SessionQuestionInput* questionInput,
                          QWidget* parent = nullptr);
};
