/*
 * Builds the player page and reacts to accelerometer readings, player states, application states
 * and resizes. A reading leads to applyOrientation when the phone changes between upright and
 * sideways, the end of the video sets off the store review, and an application state pauses or
 * resumes the watching time. The orientation is shared state: placePlayer and paintEvent both read
 * it, so a change needs a new layout and a repaint. The watching time starts in the constructor
 * and stops in the destructor.
 */
#include "quitter/usecase/live_sessions/ui/player/youtube_player_screen.h"

#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/url_launcher/app_url_launcher.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_icon_button.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/accelerometer.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/appstore_rating/api/app_store_rating_manager.h"
#include "quitter/usecase/live_sessions/domain/live_sessions_tracker.h"
#include "quitter/usecase/live_sessions/ui/player/share_live_session_app_bar_button.h"
#include "quitter/usecase/live_sessions/ui/player/youtube_video_id.h"

namespace {

constexpr char32_t kPlayerMenuIcon = 0xE404;
const QColor kPlayerDarkBackground(0x27, 0x27, 0x27);

QString playerScreenName(bool isLive) {
  return isLive ? QStringLiteral("live_session_detail_live_screen")
                : QStringLiteral("live_session_detail_finished_screen");
}

}  // namespace

// Members are initialised in the order the header declares them: m_validVideo reads m_videoId, not
// the moved-from parameter, so m_videoId must stay declared first.
YouTubePlayerScreen::YouTubePlayerScreen(QString videoId, QWidget* content, bool isLive,
                                         QString sessionId, QWidget* parent)
    : QWidget(parent),
      m_videoId(std::move(videoId)),
      m_validVideo(YoutubeVideoId::isValid(m_videoId)),
      m_controller(getIt<YoutubePlayerController>()),
      m_screenTime(playerScreenName(isLive), sessionId),
      m_content(content) {
  setObjectName("youtube_player_screen");
  m_screenTime.start();
  getIt<LiveSessionsTracker>()->logPlayerOpened(isLive, sessionId);
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
          &YouTubePlayerScreen::onApplicationState);
  connect(getIt<Accelerometer>().get(), &Accelerometer::reading, this,
          &YouTubePlayerScreen::onReading);
  connect(m_controller.get(), &YoutubePlayerController::stateChanged, this,
          &YouTubePlayerScreen::onPlayerState);

  const AppLocalizations& texts = appTexts(this);
  m_playerBox = new QWidget;
  m_playerBox->setObjectName("youtube_player_box");
  auto* playerLayout = new QVBoxLayout(m_playerBox);
  playerLayout->setContentsMargins(0, 0, 0, 0);
  // With an invalid id the controller is never asked for its view or to load; the box stays in the
  // layout, empty but still sized by placePlayer.
  if (m_validVideo) {
    playerLayout->addWidget(m_controller->view());
    m_controller->load(m_videoId);
  }
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(m_playerBox);
  if (m_content) column->addWidget(m_content, 1);

  AppScaffold::Options options;
  options.showTitle = false;
  options.body = body;
  if (m_validVideo) {
    auto* share = new ShareLiveSessionAppBarButton(m_videoId);
    share->setToolTip(texts.global_share());
    auto* menuButton = new AppIconButton(kPlayerMenuIcon);
    menuButton->setObjectName("youtube_player_menu");
    auto* menu = new QMenu(menuButton);
    QAction* open = menu->addAction(texts.common_open_in_youtube());
    open->setObjectName("youtube_player_open_in_youtube");
    connect(open, &QAction::triggered, this, [this] {
      runDetached(AppUrlLauncher().openYoutubeVideo(m_videoId), "Opening the video on YouTube");
    });
    connect(menuButton, &QAbstractButton::clicked, menu,
            [menu, menuButton] { menu->popup(menuButton->mapToGlobal(menuButton->rect().bottomLeft())); });
    options.actions = {share, menuButton};
  }
  m_scaffold = new AppScaffold(std::move(options));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_scaffold);
  // Gives the box a height before the first resize event arrives.
  placePlayer();
}

YouTubePlayerScreen::~YouTubePlayerScreen() {
  m_screenTime.stop();
  // Cut before the members go, so that a late application state cannot resume the stopped screen
  // time.
  disconnect(qGuiApp, nullptr, this, nullptr);
  m_controller->close();
}

void YouTubePlayerScreen::onReading(double x, double y, double z) {
  const std::optional<PlayerOrientation> next = PlayerOrientation::fromReading(x, y, z);
  if (!next) return;
  // A turn from one side to the other, x going from 9 to -9, changes only the stored rotation. The
  // layout depends on landscape alone, so it is left as it is.
  const bool flipped = next->landscape != m_orientation.landscape;
  m_orientation = *next;
  if (flipped) applyOrientation();
}

void YouTubePlayerScreen::applyOrientation() {
  const bool landscape = m_orientation.landscape;
  if (m_content) m_content->setVisible(!landscape);
  if (m_scaffold->appBar()) m_scaffold->appBar()->setVisible(!landscape);
  placePlayer();
  // paintEvent picks the background from the orientation, so the page must be painted again.
  update();
}

// The width is multiplied before the integer division, since 9 / 16 alone would be 0: 390 wide
// gives 3510 / 16 = 219 upright. Sideways, a page of 390 by 844 takes the larger of 219 and 844,
// so 844. The 390 stands in while the widget has no width.
void YouTubePlayerScreen::placePlayer() {
  const int w = width() > 0 ? width() : 390;
  if (!m_orientation.landscape) {
    m_playerBox->setFixedHeight(w * 9 / 16);
    return;
  }
  // Sideways the player takes the whole page, its 16:9 frame as large as the page allows; the
  // window itself does not turn.
  m_playerBox->setFixedHeight(std::max(w * 9 / 16, height()));
}

void YouTubePlayerScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placePlayer();
}

void YouTubePlayerScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool dark = AppThemeData::of(this).isDark();
  painter.fillRect(rect(), m_orientation.landscape ? QColor(Qt::black)
                           : dark                  ? kPlayerDarkBackground
                                                   : palette().color(QPalette::Window));
}

void YouTubePlayerScreen::onPlayerState(YoutubePlayerController::State state) {
  if (state != YoutubePlayerController::State::ended || m_reviewRequested) return;
  // Set before the task starts, so a replay that ends again does not ask twice.
  m_reviewRequested = true;
  // The manager is a parameter and not a capture: a coroutine keeps its parameters in its own
  // frame, while the lambda object is gone at the end of this statement, possibly before the
  // review is through.
  runDetached(
      [](std::shared_ptr<AppStoreRatingManager> rating) -> QCoro::Task<> {
        co_await rating->launchQuickReview();
      }(getIt<AppStoreRatingManager>()),
      "Quick store review");
}

void YouTubePlayerScreen::onApplicationState(Qt::ApplicationState state) {
  switch (state) {
    case Qt::ApplicationActive: m_screenTime.resume(); break;
    case Qt::ApplicationInactive:
    case Qt::ApplicationHidden:
    case Qt::ApplicationSuspended: m_screenTime.pause(); break;
  }
}

#include "moc_youtube_player_screen.cpp"
