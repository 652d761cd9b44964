/*
 * Shows the sessions held by the shared notifier and redraws them whenever it reports a change.
 * The constructor starts the loading of sessions and registrations, whose results are not returned
 * here but read from the notifier. retranslate() builds the scaffold with an empty body, and
 * rebuildList() fills that body with either a progress indicator or the rows. Taps go to
 * SessionActions or open the detail screen.
 */
#include "quitter/usecase/live_sessions/ui/list/live_sessions_list_screen.h"

#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/button/round_corners_inkwell.h"
#include "common/widget/circular_progress_indicator.h"
#include "common/widget/layout/app_divider.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/live_sessions/api/get_sessions_use_case.h"
#include "quitter/usecase/live_sessions/domain/get_session_registrations_use_case.h"
#include "quitter/usecase/live_sessions/domain/live_sessions_change_notifier.h"
#include "quitter/usecase/live_sessions/live_sessions_assets.h"
#include "quitter/usecase/live_sessions/live_sessions_log.h"
#include "quitter/usecase/live_sessions/ui/list/finished_session_row.h"
#include "quitter/usecase/live_sessions/ui/list/scheduled_session_row.h"
#include "quitter/usecase/live_sessions/ui/session_actions.h"
#include "quitter/usecase/live_sessions/ui/detail/session_detail_screen.h"
#include "quitter/widgets/user_language_provider.h"

namespace {

// The coroutine's frame holds the shared pointer, so the use case lives on while it is awaited
// even if the screen has gone. A std::exception ends here in the log and does not reach
// runDetached().
QCoro::Task<> loadLiveSessionsList() {
  const std::shared_ptr<GetSessionsUseCase> useCase = getIt<GetSessionsUseCase>();
  try {
    co_await useCase->launch();
  } catch (const std::exception& failure) {
    // The progress indicator stays; the stored copy usually spares this.
    qCDebug(lcLiveSessions) << "Live sessions not loaded:" << failure.what();
  }
}

}  // namespace

LiveSessionsListScreen::LiveSessionsListScreen(QWidget* parent)
    : LocalizedWidget(parent), m_notifier(getIt<LiveSessionsChangeNotifier>()) {
  setObjectName("live_sessions_list_screen");
  initLiveSessionsAssets();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  runDetached(loadLiveSessionsList(), "Loading the live sessions");
  getIt<GetSessionRegistrationsUseCase>()->launch();
  // A change made before this connection is not lost, because rebuildList() reads the notifier's
  // present state instead of relying on what a signal brings.
  connect(m_notifier.get(), &LiveSessionsChangeNotifier::changed, this,
          &LiveSessionsListScreen::rebuildList);
}

// Replaces the scaffold and everything in it. The old list was inside, so m_list must be cleared
// before rebuildList() runs, or that would hide and delete a widget that no longer exists.
void LiveSessionsListScreen::retranslate(const AppLocalizations& texts) {
  m_texts = &texts;
  delete m_scaffold;
  auto* body = new QWidget;
  m_body = new QVBoxLayout(body);
  m_body->setContentsMargins(0, 0, 0, 0);
  m_list = nullptr;
  AppScaffold::Options options;
  options.title = texts.live_session_section_title();
  options.body = body;
  m_scaffold = new AppScaffold(std::move(options));
  layout()->addWidget(m_scaffold);
  rebuildList();
}

// Can be called by the notifier before the first retranslate(), when m_body does not exist yet;
// m_texts being set is the sign that it does. Each call reads the sessions afresh and replaces the
// whole list.
void LiveSessionsListScreen::rebuildList() {
  if (!m_texts) return;
  // Later: a tap in the old list may be what changed the store.
  if (m_list) {
    // Deferred deletion leaves the old list in the layout until the event loop runs again. Hiding
    // it at once keeps it from taking room beside the new one.
    m_list->hide();
    m_list->deleteLater();
  }
  const std::vector<LiveSession> sessions =
      m_notifier->getLiveSessions(getIt<UserLanguageProvider>()->language());
  // No sessions looks the same as not loaded yet: the indicator also stays when nothing exists in
  // the user's language.
  if (sessions.empty()) {
    m_list = new CircularProgressIndicator;
    m_list->setObjectName("live_sessions_loading");
    m_body->addWidget(m_list, 1, Qt::AlignCenter);
    return;
  }
  auto* column = new QWidget;
  auto* rows = new QVBoxLayout(column);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  for (std::size_t i = 0; i < sessions.size(); ++i) {
    const LiveSession& session = sessions[i];
    if (i > 0) rows->addWidget(new AppDivider);
    QWidget* row = nullptr;
    if (session.status == LiveSessionStatus::finished) {
      row = new FinishedSessionRow(session);
    } else {
      // Takes each status other than finished. The callbacks copy the session, because the vector
      // they are made from is gone when this call returns.
      row = new ScheduledSessionRow(
          session, m_notifier->isRegistered(session.id),
          [this, session] { SessionActions::toggleRegistration(this, session); },
          [session] { SessionActions::addToCalendar(session); });
    }
    auto* padded = new QWidget;
    auto* padding = new QVBoxLayout(padded);
    padding->setContentsMargins(16, 16, 16, 16);
    padding->addWidget(row);
    auto* tappable = new RoundCornersInkWell(padded, [this, session] {
      runDetached(AppNavigator(this).push(new SessionDetailScreen(session)),
                  "Opening a live session");
    });
    tappable->setObjectName("live_session_row_" + session.id);
    rows->addWidget(tappable);
  }
  rows->addStretch(1);
  auto* scroll = new AppScrollArea;
  scroll->setContent(new AppMaxWidthContainer(column));
  m_list = scroll;
  m_body->addWidget(m_list, 1);
}

#include "moc_live_sessions_list_screen.cpp"
