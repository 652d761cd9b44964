#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The embedded YouTube player as the player screen drives it.
class YoutubePlayerController : public QObject {
  Q_OBJECT
 public:
  // The player's states as the iframe player reports them.
  enum class State { unstarted, ended, playing, paused, buffering, cued };

  using QObject::QObject;

  // Loads the player for a valid video id (see YoutubeVideoId).
  virtual void load(const QString& videoId) = 0;
  // Stops playback and lets go of the page.
  virtual void close() = 0;
  // The view that shows the player; the controller makes it, the screen holds it.
  virtual QWidget* view() = 0;

 signals:
  void stateChanged(YoutubePlayerController::State state);
};
