/*
 * Plays a video by feeding a small HTML page to a web engine view and listening to that page's
 * title. The constructor settles which of two shapes the controller has: with an engine it owns a
 * page, without one it has only a label with the loader's error, and load and close then do
 * nothing. State travels back from the iframe script through the title to stateFromTitle, and from
 * there out as stateChanged.
 */
#include "quitter/usecase/live_sessions/ui/player/web_engine_youtube_player_controller.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>

#include "common/widget/webview/engine/web_engine.h"
#include "quitter/usecase/live_sessions/live_sessions_log.h"

namespace {

// %1 is the only place marker: the other percent signs have no digit after them, so QString::arg
// leaves them as they are.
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

WebEngineYoutubePlayerController::WebEngineYoutubePlayerController(WebEngineLoader loader,
                                                                   QObject* parent)
    : YoutubePlayerController(parent) {
  WebEngine* engine = loader.load();
  if (!engine) {
    qCWarning(lcLiveSessions) << "No web engine for the player:" << loader.errorString();
    m_unavailable = new QLabel(loader.errorString());
    m_unavailable->setObjectName("youtube_player_unavailable");
    m_unavailable->setTextFormat(Qt::PlainText);
    m_unavailable->setWordWrap(true);
    m_unavailable->setAlignment(Qt::AlignCenter);
    m_unavailable->setStyleSheet("background: black; color: white; padding: 16px;");
    return;
  }
  WebEnginePage::Events events;
  events.titleChanged = [this](const QString& title) {
    if (const std::optional<State> state = stateFromTitle(title)) emit stateChanged(*state);
  };
  m_page = engine->createPage(std::move(events));
  m_page->view()->setObjectName("youtube_player_view");
}

// The QPointer turns null when a parent widget has already deleted the label, so it is not deleted
// twice.
WebEngineYoutubePlayerController::~WebEngineYoutubePlayerController() {
  // The screen holds the view; one that was never placed is the controller's (the page's view
  // goes with the page).
  if (m_unavailable && !m_unavailable->parent()) delete m_unavailable;
}

QString WebEngineYoutubePlayerController::playerPage(const QString& videoId) {
  QString json = QString::fromUtf8(QJsonDocument(QJsonArray{videoId}).toJson(QJsonDocument::Compact));
  // The id is wrapped in an array to get it quoted and escaped, then the brackets are cut off:
  // ["abc"] becomes "abc", quotes included.
  json = json.mid(1, json.size() - 2);
  // Nothing in the string may end the script.
  json.replace(QLatin1String("</"), QLatin1String("<\\/"));
  return QString::fromLatin1(kYoutubePlayerPage).arg(json);
}

std::optional<YoutubePlayerController::State> WebEngineYoutubePlayerController::stateFromTitle(
    const QString& title) {
  if (!title.startsWith(QLatin1String("state:"))) return std::nullopt;
  bool ok = false;
  // The prefix is six characters long, so "state:1" leaves 1, playing. "state:" alone fails the
  // conversion, and a number without a case, such as 4, gives nothing too.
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
  if (m_page) m_page->setHtml(playerPage(videoId), QUrl(QStringLiteral("https://www.youtube.com/")));
}

void WebEngineYoutubePlayerController::close() {
  if (!m_page) return;
  // The page object is kept, so the view stays valid and load can fill it again.
  m_page->stop();
  m_page->setHtml(QString(), QUrl());
}

QWidget* WebEngineYoutubePlayerController::view() {
  return m_page ? m_page->view() : static_cast<QWidget*>(m_unavailable.data());
}

#include "moc_web_engine_youtube_player_controller.cpp"
