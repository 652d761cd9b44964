/*
 * Loads the invitations and shows one of three contents: the offline case, a blank widget until
 * the ready delay is over, or the requests and buddies. The load, the ready timer, the database's
 * changed signal and a language change all end in rebuild(), which picks the content from
 * m_offline and m_ready and cross-fades to it. The load loop can outlive the tab, so it works on
 * its own copies of the shared pointers and checks the alive flag before it touches a member.
 */
#include "quitter/usecase/buddies/ui/logged_in_buddies_tab.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QPropertyAnimation>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/offline_exception.h"
#include "common/widget/app_texts.h"
#include "common/widget/layout/app_divider.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/infrastructure/animation/animations.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/buddies/api/buddies_fetch_invitations_use_case.h"
#include "quitter/usecase/buddies/buddies_log.h"
#include "quitter/usecase/buddies/data/buddies_invitations_database.h"
#include "quitter/usecase/buddies/ui/buddies_empty_case.h"
#include "quitter/usecase/buddies/ui/buddies_requests_row.h"
#include "quitter/usecase/buddies/ui/buddy_row.h"
#include "quitter/usecase/community/api/community_screens.h"

LoggedInBuddiesTab::LoggedInBuddiesTab(QWidget* parent)
    : LocalizedWidget(parent),
      m_fetch(getIt<BuddiesFetchInvitationsUseCase>()),
      m_invitations(getIt<BuddiesInvitationsDatabase>()),
      m_scheduler(Scheduler::current()) {
  setObjectName("logged_in_buddies_tab");
  m_stack = new QStackedLayout(this);
  // Keeps every widget in the stack visible, with the current one on top; by default the old
  // content would be hidden at once and could not fade out.
  m_stack->setStackingMode(QStackedLayout::StackAll);
  connect(m_invitations.get(), &BuddiesInvitationsDatabase::changed, this,
          &LoggedInBuddiesTab::rebuild);
  runDetached(load(), "buddies tab load");
  m_readyTimer = m_scheduler->schedule(kReadyDelay, [this] {
    m_readyTimer.reset();
    m_ready = true;
    rebuild();
  });
}

LoggedInBuddiesTab::~LoggedInBuddiesTab() {
  *m_alive = false;
  // The timer's callback uses this, so it must not fire after the tab is gone. The load loop is
  // stopped by the flag instead.
  if (m_readyTimer) m_scheduler->cancel(*m_readyTimer);
}

QCoro::Task<> LoggedInBuddiesTab::load() {
  // These copies live in the coroutine's frame, so the loop can still read the flag, and sleep,
  // after the tab is destroyed.
  const std::shared_ptr<bool> alive = m_alive;
  const std::shared_ptr<BuddiesFetchInvitationsUseCase> fetch = m_fetch;
  const std::shared_ptr<Scheduler> scheduler = m_scheduler;
  while (*alive) {
    try {
      co_await fetch->launch();
      // Redraws only when coming back from offline; fetched invitations reach the screen through
      // the database's signal.
      if (*alive && m_offline) {
        m_offline = false;
        rebuild();
      }
      co_return;
    } catch (const OfflineException&) {
      if (!*alive) co_return;
      // Only the first failure in a row redraws. Without this check the offline case would fade
      // over itself on every retry.
      if (!m_offline) {
        m_offline = true;
        rebuild();
      }
    } catch (const std::exception& failure) {
      // Only a lost connection is shown and retried.
      qCDebug(lcBuddies) << "Buddy invitations not loaded:" << failure.what();
      co_return;
    }
    // Placed after the handlers because co_await is not allowed inside one. The delay counts from
    // the failure: an attempt that fails after 300 ms is followed by the next one 800 ms after it
    // began.
    co_await scheduler->sleepFor(kRetryDelay);
  }
}

void LoggedInBuddiesTab::retranslate(const AppLocalizations&) { rebuild(); }

QWidget* LoggedInBuddiesTab::buildInvitations(const AppLocalizations& texts) {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  const QList<BuddiesInvitation> requests = m_invitations->getRequestsAwaitingMyAnswer();
  if (!requests.isEmpty()) layout->addWidget(new BuddiesRequestsRow(requests, texts));
  const QList<BuddiesInvitation> buddies = m_invitations->getAcceptedInvitations();
  // Only accepted invitations count here, so waiting requests still show their row above the empty
  // case.
  if (buddies.isEmpty()) {
    layout->addWidget(new BuddiesEmptyCase(
                          {texts.buddies_section_title(), texts.buddies_empty_case_body(),
                           texts.global_close(), {}, false}),
                      1);
    return column;
  }
  auto* list = new QWidget;
  auto* rows = new QVBoxLayout(list);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  for (qsizetype i = 0; i < buddies.size(); ++i) {
    // Dividers go between rows only: three buddies get two.
    if (i > 0) rows->addWidget(new AppDivider);
    rows->addWidget(new BuddyRow(buddies[i], false));
  }
  rows->addStretch(1);
  auto* scroll = new AppScrollArea(new AppMaxWidthContainer(list));
  scroll->setObjectName("buddies_list");
  layout->addWidget(scroll, 1);
  return column;
}

void LoggedInBuddiesTab::rebuild() {
  const AppLocalizations& texts = appTexts(this);
  QWidget* shown = nullptr;
  // Being offline outranks the ready delay, so the offline case can appear before the 200 ms are
  // over.
  if (m_offline) {
    shown = getIt<CommunityScreens>()->createOfflineCaseWidget(nullptr);
  } else if (!m_ready) {
    shown = new QWidget;
  } else {
    shown = buildInvitations(texts);
  }
  // A linear cross-fade: both fill the tab, the old one goes once it has faded out.
  QWidget* previous = m_content;
  m_content = shown;
  m_stack->addWidget(shown);
  m_stack->setCurrentWidget(shown);
  // The first content has nothing to fade from and appears at once.
  if (!previous) return;
  const QPointer<QWidget> old(previous);
  if (!Animations::enabled()) {
    delete previous;
    return;
  }
  for (QWidget* fading : {previous, shown}) {
    // Setting an effect deletes the one the widget had, so content replaced in the middle of its
    // fade-in drops that animation and fades out from full opacity.
    auto* effect = new QGraphicsOpacityEffect(fading);
    effect->setOpacity(fading == shown ? 0.0 : 1.0);
    fading->setGraphicsEffect(effect);
    // The animation is a child of the effect, and the widget owns the effect, so deleting the
    // widget during the fade ends both.
    auto* fade = new QPropertyAnimation(effect, "opacity", effect);
    fade->setDuration(static_cast<int>(kFadeDuration.count()));
    fade->setEndValue(fading == shown ? 1.0 : 0.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
  }
  // The outgoing content must not take clicks while it is still visible.
  previous->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The callback does not use this and needs no cancelling: if the tab was destroyed first, the
  // pointer is null and the delete does nothing.
  m_scheduler->schedule(kFadeDuration, [old] { delete old.data(); });
}

#include "moc_logged_in_buddies_tab.cpp"
