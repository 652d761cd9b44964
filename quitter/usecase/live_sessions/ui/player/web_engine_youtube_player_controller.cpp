#include "quitter/usecase/live_sessions/ui/player/web_engine_youtube_player_controller.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEngineView>

namespace {

const char* const kYoutubePlayerPage = R"(<!DOCTYPE html>
<html><head><meta name="viewport" content="width=device-width, initial-scale=1">
<style>html, body { margin: 0; height: 100%; background: #000; overflow: hidden; }
#player { width: 100%; height: 100%; }</style></head>
<body><div id="player"></div>
<script>
var videoId = %1;
function onYouTubeIframeAPIReady() {
  new YT.Player('player', {
    width: '100%', height: '100%', videoId: videoId, playerVars: { playsinline: 1 },
    events: { onStateChange: function (event) { document.title = 'state:' + event.data; } }
  });
}
var api = document.createElement('script');
api.src = 'https://www.youtube.com/iframe_api';
document.head.appendChild(api);
</script></body></html>)";

}  // namespace

WebEngineYoutubePlayerController::WebEngineYoutubePlayerController(QObject* parent)
    : YoutubePlayerController(parent), m_view(new QWebEngineView) {
  m_view->setObjectName("youtube_player_view");
  connect(m_view, &QWebEngineView::titleChanged, this, [this](const QString& title) {
    if (const std::optional<State> state = stateFromTitle(title)) emit stateChanged(*state);
  });
}

WebEngineYoutubePlayerController::~WebEngineYoutubePlayerController() {
  // The screen holds the view; one that was never placed is the controller's.
  if (m_view && !m_view->parent()) delete m_view;
}

QString WebEngineYoutubePlayerController::playerPage(const QString& videoId) {
  QString json = QString::fromUtf8(QJsonDocument(QJsonArray{videoId}).toJson(QJsonDocument::Compact));
  json = json.mid(1, json.size() - 2);
  // Nothing in the string may end the script.
  json.replace(QLatin1String("</"), QLatin1String("<\\/"));
  return QString::fromLatin1(kYoutubePlayerPage).arg(json);
}

std::optional<YoutubePlayerController::State> WebEngineYoutubePlayerController::stateFromTitle(
    const QString& title) {
  if (!title.startsWith(QLatin1String("state:"))) return std::nullopt;
  bool ok = false;
  const int code = title.mid(6).toInt(&ok);
  if (!ok) return std::nullopt;
  switch (code) {
    case -1: return State::unstarted;
    case 0: return State::ended;
    case 1: return State::playing;
    case 2: return State::paused;
    case 3: return State::buffering;
    case 5: return State::cued;
    default: return std::nullopt;
  }
}

void WebEngineYoutubePlayerController::load(const QString& videoId) {
  if (!m_view) return;
  m_view->setHtml(playerPage(videoId), QUrl(QStringLiteral("https://www.youtube.com/")));
}

void WebEngineYoutubePlayerController::close() {
  if (!m_view) return;
  m_view->stop();
  m_view->setHtml(QString());
}

QWidget* WebEngineYoutubePlayerController::view() { return m_view; }

#include "moc_web_engine_youtube_player_controller.cpp"
