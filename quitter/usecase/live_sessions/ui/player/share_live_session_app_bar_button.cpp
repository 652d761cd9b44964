/*
 * Makes a share button whose click opens the share sheet with the watch page's address for the id
 * it was built with.
 */
#include "quitter/usecase/live_sessions/ui/player/share_live_session_app_bar_button.h"

#include "common/infrastructure/url_launcher/app_url_launcher.h"
#include "platform/detached_task.h"
#include "platform/share_sheet.h"

ShareLiveSessionAppBarButton::ShareLiveSessionAppBarButton(QString videoId, QWidget* parent)
    : ShareIconButton(parent), m_videoId(std::move(videoId)) {
  setObjectName("live_session_share");
  connect(this, &QAbstractButton::clicked, this, [this] {
    // Worked out at each click, so the origin is where the button stands on the screen at that
    // moment.
    const QRect origin(mapToGlobal(QPoint(0, 0)), size());
    runDetached(ShareSheet::current()->shareFiles({}, AppUrlLauncher::youtubeWatchPage(m_videoId).toString(),
                                                  origin),
                "Sharing a live session");
  });
}

#include "moc_share_live_session_app_bar_button.cpp"
