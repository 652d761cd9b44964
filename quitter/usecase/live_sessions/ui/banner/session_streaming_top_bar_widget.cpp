/*
 * Shows a banner for the session that is streaming or about to start. A signal from the banner
 * notifier and a change of language both lead to rebuild, which derives text, action and colour
 * from the notifier's minutes and replaces the banner when its wording has changed. Its action
 * opens the session's detail screen.
 */
#include "quitter/usecase/live_sessions/ui/banner/session_streaming_top_bar_widget.h"

#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_top_banner.h"
#include "platform/detached_task.h"
#include "quitter/usecase/live_sessions/api/live_session_banner_change_notifier.h"
#include "quitter/usecase/live_sessions/ui/detail/session_detail_screen.h"

SessionStreamingTopBarWidget::SessionStreamingTopBarWidget(
    std::shared_ptr<LiveSessionBannerChangeNotifier> banner, QWidget* parent)
    : LocalizedWidget(parent), m_banner(std::move(banner)), m_layout(new QVBoxLayout(this)) {
  setObjectName("session_streaming_top_bar");
  m_layout->setContentsMargins(0, 0, 0, 0);
  connect(m_banner.get(), &LiveSessionBannerChangeNotifier::changed, this,
          &SessionStreamingTopBarWidget::rebuild);
}

// No value means the session is streaming now, 0 that it starts soon. 60 reads as one hour, while
// 59 is given in minutes.
QString SessionStreamingTopBarWidget::message(const AppLocalizations& texts,
                                              std::optional<int> minutes) {
  if (!minutes) return texts.live_session_currently_streaming();
  if (*minutes == 0) return texts.live_session_starting_soon();
  if (*minutes == 60) return texts.live_session_starts_in(texts.time_hour(1));
  return texts.live_session_starts_in(texts.time_minute(*minutes));
}

void SessionStreamingTopBarWidget::retranslate(const AppLocalizations& texts) {
  // Keeps a pointer, not a copy, so the texts must stay alive until the next retranslate.
  m_texts = &texts;
  rebuild();
}

void SessionStreamingTopBarWidget::rebuild() {
  // The notifier may signal before the first retranslate, when there are no texts to build from.
  if (!m_texts) return;
  const AppLocalizations& texts = *m_texts;
  // Hidden keeps the last state: the closing banner still shows what it said.
  if (!m_banner->session()) return;
  const std::optional<int> minutes = m_banner->minutes();
  const QString text = message(texts, minutes);
  const QString action = minutes ? texts.live_session_send_questions_cta()
                                 : texts.live_session_currently_streaming_cta();
  // Keeps the present banner when nothing visible would change. The colour is not compared: it
  // switches between upcoming and streaming together with the action text.
  if (m_shown && m_shown->property("message") == text && m_shown->property("action") == action) {
    return;
  }
  // On the first build this is null and delete does nothing; later it also takes the old banner
  // out of the layout.
  delete m_shown;
  m_shown = new AppTopBanner(minutes ? kUpcomingColor : kStreamingColor, kIcon, text, action,
                             [this] { openSession(); }, {}, QMargins(8, 8, 8, 8));
  m_shown->setObjectName("session_streaming_top_bar_banner");
  // Stored on the banner itself for the comparison in the next rebuild.
  m_shown->setProperty("message", text);
  m_shown->setProperty("action", action);
  m_layout->addWidget(m_shown);
}

void SessionStreamingTopBarWidget::openSession() {
  // A closing banner can still be pressed after its session is gone from the notifier.
  if (!m_banner->session()) return;
  runDetached(AppNavigator(this).push(new SessionDetailScreen(*m_banner->session())),
              "Opening the banner's live session");
}

#include "moc_session_streaming_top_bar_widget.cpp"
