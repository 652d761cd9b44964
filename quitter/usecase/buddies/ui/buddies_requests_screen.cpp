/*
 * Lists the requests awaiting an answer, or shows an empty case whose button closes the screen.
 * The constructor subscribes to the invitations database and starts a fetch; a change signal or a
 * new language then leads to rebuild(), which reads the requests again and replaces the whole
 * scaffold. Building a filled list also stores the first request's id as the last seen one.
 */
#include "quitter/usecase/buddies/ui/buddies_requests_screen.h"

#include <QPointer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_texts.h"
#include "common/widget/layout/app_divider.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/buddies/api/buddies_fetch_invitations_use_case.h"
#include "quitter/usecase/buddies/buddies_log.h"
#include "quitter/usecase/buddies/data/buddies_invitations_database.h"
#include "quitter/usecase/buddies/data/preference_unseen_buddies_invitations_counter_database.h"
#include "quitter/usecase/buddies/ui/buddies_empty_case.h"
#include "quitter/usecase/buddies/ui/buddy_row.h"

namespace {

// The screen's own fetch shows nothing when it fails.
QCoro::Task<> fetchForRequestsScreen(std::shared_ptr<BuddiesFetchInvitationsUseCase> fetch) {
  try {
    // The shared_ptr parameter is held by the coroutine itself, so the use case stays alive even
    // if the screen is closed before the answer comes.
    co_await fetch->launch();
  } catch (const std::exception& failure) {
    qCDebug(lcBuddies) << "Buddy requests not refreshed:" << failure.what();
  }
}

}  // namespace

BuddiesRequestsScreen::BuddiesRequestsScreen(QWidget* parent)
    : LocalizedWidget(parent),
      m_invitations(getIt<BuddiesInvitationsDatabase>()),
      m_counter(getIt<PreferenceUnseenBuddiesInvitationsCounterDatabase>()) {
  setObjectName("buddies_requests_screen");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Nothing is built here: m_scaffold stays null until retranslate() or this signal runs
  // rebuild().
  connect(m_invitations.get(), &BuddiesInvitationsDatabase::changed, this,
          &BuddiesRequestsScreen::rebuild);
  runDetached(fetchForRequestsScreen(getIt<BuddiesFetchInvitationsUseCase>()), "buddy requests");
}

void BuddiesRequestsScreen::retranslate(const AppLocalizations&) { rebuild(); }

void BuddiesRequestsScreen::rebuild() {
  const AppLocalizations& texts = appTexts(this);
  const QList<BuddiesInvitation> requests = m_invitations->getRequestsAwaitingMyAnswer();
  QWidget* body = nullptr;
  if (requests.isEmpty()) {
    // The callback holds a guarded pointer, which turns null when the screen is destroyed, so a
    // late press does nothing.
    const QPointer<QWidget> self(this);
    body = new BuddiesEmptyCase({texts.buddies_requests_empty_case_title(),
                                 texts.buddies_requests_empty_case_body(), texts.global_close(),
                                 [self] {
                                   if (self) AppNavigator(self).pop();
                                 },
                                 false});
  } else {
    // Highest first: what is on screen now is seen.
    runDetached(m_counter->saveLastSeenBuddyInvitationId(requests.first().id), "last seen request");
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (qsizetype i = 0; i < requests.size(); ++i) {
      // Dividers go between rows only: three requests give two dividers, and a single one gives
      // none.
      if (i > 0) rows->addWidget(new AppDivider);
      auto* row = new BuddyRow(requests[i], true);
      row->setObjectName("buddy_request_" + QString::number(requests[i].id));
      rows->addWidget(row);
    }
    // The stretch takes the spare height, so a short list stays at the top instead of spreading
    // out.
    rows->addStretch(1);
    body = new AppScrollArea(new AppMaxWidthContainer(list));
    body->setObjectName("buddies_requests_list");
  }
  auto* safe = new QWidget;
  auto* column = new QVBoxLayout(safe);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(body, 1);
  column->addWidget(new SafeBottomBox);
  QWidget* scaffold = new AppScaffold({.title = texts.buddy_requests_title(), .body = safe});
  layout()->addWidget(scaffold);
  // The old scaffold is hidden at once but deleted later, because a rebuild can be set off by a
  // button inside it, such as the one that accepts a request. On the first build there is none to
  // remove.
  if (m_scaffold) {
    m_scaffold->hide();
    m_scaffold->deleteLater();
  }
  m_scaffold = scaffold;
}

#include "moc_buddies_requests_screen.cpp"
