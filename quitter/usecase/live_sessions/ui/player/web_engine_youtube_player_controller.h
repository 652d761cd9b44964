#pragma once

#include <QPointer>
#include <memory>
#include <optional>

#include "common/widget/webview/engine/web_engine_loader.h"
#include "quitter/usecase/live_sessions/ui/player/youtube_player_controller.h"

class QLabel;
class WebEnginePage;

// The YouTube iframe player in a page of the web engine plug-in, loaded with the first player.
// The page reports the player's state through its title, which the controller reads back.
// Without the plug-in the player's place says why there is no video.
class WebEngineYoutubePlayerController : public YoutubePlayerController {
  Q_OBJECT
 public:
  explicit WebEngineYoutubePlayerController(WebEngineLoader loader = WebEngineLoader(),
                                            QObject* parent = nullptr);
  ~WebEngineYoutubePlayerController() override;

  void load(const QString& videoId) override;
  void close() override;
  QWidget* view() override;

  // The player's page for a video; the id goes in only as a JSON string.
  static QString playerPage(const QString& videoId);
  // "state:0" and the like, as the page sets its title.
  static std::optional<State> stateFromTitle(const QString& title);

 private:
  std::unique_ptr<WebEnginePage> m_page;
  // In the player's place when there is no engine.
  QPointer<QLabel> m_unavailable;
};
