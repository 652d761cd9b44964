#pragma once

#include "quitter/usecase/live_sessions/api/live_session.h"
#include "quitter/usecase/live_sessions/ui/player/youtube_player_screen.h"

// A recorded session: its video and its texts.
class SessionDetailFinishedScreen : public YouTubePlayerScreen {
  Q_OBJECT
 public:
  explicit SessionDetailFinishedScreen(const LiveSession& session, QWidget* parent = nullptr);
};
