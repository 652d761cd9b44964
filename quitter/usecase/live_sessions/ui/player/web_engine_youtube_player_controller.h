#pragma once

#include <QPointer>
#include <optional>

#include "quitter/usecase/live_sessions/ui/player/youtube_player_controller.h"

class QWebEngineView;

// The YouTube iframe player in a Qt WebEngine view. The page reports the player's state through
// its title, which the controller reads back.
class WebEngineYoutubePlayerController : public YoutubePlayerController {
  Q_OBJECT
 public:
  explicit WebEngineYoutubePlayerController(QObject* parent = nullptr);
  ~WebEngineYoutubePlayerController() override;

  void load(const QString& videoId) override;
  void close() override;
  QWidget* view() override;

  // The player's page for a video; the id goes in only as a JSON string.
  static QString playerPage(const QString& videoId);
  // "state:0" and the like, as the page sets its title.
  static std::optional<State> stateFromTitle(const QString& title);

 private:
  QPointer<QWebEngineView> m_view;
};
