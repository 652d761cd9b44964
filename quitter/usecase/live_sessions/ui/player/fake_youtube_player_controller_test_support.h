#pragma once

#include <QLabel>
#include <QStringList>

#include "quitter/usecase/live_sessions/ui/player/youtube_player_controller.h"

// A player that plays nothing: it records what it is asked and the test says what state it is in.
class FakeYoutubePlayerController : public YoutubePlayerController {
  Q_OBJECT
 public:
  void load(const QString& videoId) override { loads << videoId; }
  void close() override { ++closes; }
  QWidget* view() override { return m_view; }

  void play(State state) { emit stateChanged(state); }

  QStringList loads;
  int closes = 0;

 private:
  QLabel* m_view = new QLabel("player");
};
