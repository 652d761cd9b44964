#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "quitter/analytics/live_session_screen_time_tracker.h"
#include "quitter/usecase/live_sessions/ui/player/player_orientation.h"
#include "quitter/usecase/live_sessions/ui/player/youtube_player_controller.h"

class AppScaffold;
class QVBoxLayout;

// A live or recorded session's video above `content`: share and "Open on YouTube" in the app
// bar, the watching time measured, a store review asked the first time the video ends, and the
// player alone on black while the phone is held sideways. An id that is not a plain video id gets
// no player and no links.
class YouTubePlayerScreen : public QWidget {
  Q_OBJECT
 public:
  YouTubePlayerScreen(QString videoId, QWidget* content, bool isLive, QString sessionId,
                      QWidget* parent = nullptr);
  ~YouTubePlayerScreen() override;

  const PlayerOrientation& orientation() const { return m_orientation; }
  YoutubePlayerController* controller() const { return m_controller.get(); }
  const LiveSessionScreenTimeTracker& screenTime() const { return m_screenTime; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void onReading(double x, double y, double z);
  void onPlayerState(YoutubePlayerController::State state);
  void onApplicationState(Qt::ApplicationState state);
  void applyOrientation();
  void placePlayer();

  QString m_videoId;
  bool m_validVideo;
  std::shared_ptr<YoutubePlayerController> m_controller;
  LiveSessionScreenTimeTracker m_screenTime;
  PlayerOrientation m_orientation;
  bool m_reviewRequested = false;
  AppScaffold* m_scaffold = nullptr;
  QWidget* m_playerBox = nullptr;
  QPointer<QWidget> m_content;
};
