/*
 * Keeps the events loaded so far, the offset of the next page and two flags, and draws the view
 * anew from them. load() changes these fields and calls rebuild() twice, once before the request
 * and once after it. With no events to show, rebuild() puts a spinner or an error view on top of
 * the stack; otherwise it shows the scroll area with the list from buildList(), whose footer
 * carries the progress, the retry or the button for more. A change to the fields shows up only
 * after the next rebuild().
 */
#include "quitter/usecase/moderation/user/moderation_history_content.h"

#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/circular_progress_indicator.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/layout/pull_to_refresh.h"
#include "platform/detached_task.h"
#include "quitter/usecase/moderation/moderation_log.h"
#include "quitter/usecase/moderation/plain_text_label.h"
#include "quitter/usecase/moderation/scroll_content.h"
#include "quitter/usecase/moderation/user/admin_user_requests.h"
#include "quitter/usecase/moderation/user/moderation_history_tile.h"
#include "quitter/usecase/moderation/user/tab_state_views.h"

ModerationHistoryContent::ModerationHistoryContent(QString targetNick,
                                                   std::shared_ptr<AdminUserRequests> requests,
                                                   QWidget* parent)
    : QWidget(parent), m_targetNick(std::move(targetNick)), m_requests(std::move(requests)) {
  setObjectName("moderation_history_content");
  m_stack = new QStackedLayout(this);
  m_scroll = new AppScrollArea;
  m_scroll->setObjectName("moderation_history_list");
  const QPointer<ModerationHistoryContent> self(this);
  // The pull lasts as long as the load it waits for. If another load is running, load() returns at
  // once and the pull ends without a request.
  new PullToRefresh(m_scroll, [self]() -> QCoro::Task<> {
    if (self) co_await self->load(true);
  });
  m_stack->addWidget(m_scroll);
  runDetached(load(false), QStringLiteral("Loading a member's moderation history"));
}

QCoro::Task<> ModerationHistoryContent::load(bool reset) {
  // One load at a time: a second click would otherwise fetch the same offset and append its events
  // twice.
  if (m_loading) co_return;
  // If the first page gave 20 as its next offset, the next load asks from 20. A failed load leaves
  // m_nextOffset as it was, so a retry with false asks for the same page.
  const int offset = reset ? 0 : m_nextOffset.value_or(0);
  m_loading = true;
  m_error = false;
  // Without events rebuild() shows the full spinner in place of the old list.
  if (reset) m_events.reset();
  rebuild();
  QPointer<ModerationHistoryContent> self(this);
  const std::shared_ptr<AdminUserRequests> requests = m_requests;
  std::optional<ModerationHistoryPage> page;
  try {
    page = co_await requests->moderationHistory(m_targetNick, offset);
  } catch (const std::exception& e) {
    qCWarning(lcModeration) << "A member's moderation history could not be had:" << e.what();
  }
  if (!self) co_return;
  if (page) {
    // A load from offset 0 replaces the list, a later one adds to it: 20 events shown and a page
    // of 5 make 25.
    QList<ModerationHistoryEvent> events =
        offset == 0 ? QList<ModerationHistoryEvent>() : m_events.value_or(QList<ModerationHistoryEvent>());
    events << page->events;
    m_events = events;
    m_nextOffset = page->nextOffset;
  } else {
    m_error = true;
  }
  // Has to be cleared before rebuild(), which would otherwise draw the progress again.
  m_loading = false;
  rebuild();
}

// Errors and progress take the whole view just while there are no events; with some loaded,
// buildList() puts them in the footer and the list stays readable.
void ModerationHistoryContent::rebuild() {
  const AppLocalizations& texts = appTexts(this);
  const bool noEvents = !m_events || m_events->isEmpty();
  QWidget* state = nullptr;
  if (m_loading && noEvents) {
    state = TabStateViews::spinner("moderation_history_progress");
  } else if (m_error && noEvents) {
    state = TabStateViews::message(texts.error(), "moderation_history_error", texts.global_retry(),
                                   [this] {
                                     // Starts from the first page, as m_nextOffset may still hold
                                     // the offset of a list that a failed refresh has dropped.
                                     runDetached(load(true),
                                                 QStringLiteral("Loading a member's moderation history"));
                                   });
  }
  if (m_state) {
    m_stack->removeWidget(m_state);
    // Deleted later, since this can run inside the click handler of the view's own retry button.
    m_state->deleteLater();
    m_state = nullptr;
  }
  if (state) {
    m_state = state;
    m_stack->addWidget(state);
    m_stack->setCurrentWidget(state);
    return;
  }
  // Just the content is replaced; m_scroll stays, as the pull to refresh was set up on it.
  replaceScrollContent(m_scroll, buildList());
  m_stack->setCurrentWidget(m_scroll);
}

QWidget* ModerationHistoryContent::buildList() {
  const AppLocalizations& texts = appTexts(this);
  auto* list = new QWidget;
  auto* column = new QVBoxLayout(list);
  if (!m_events || m_events->isEmpty()) {
    column->setContentsMargins(16, 0, 16, 0);
    auto* empty = plainTextLabel(texts.admin_moderation_history_empty(), [](const QWidget* w) {
      return AppThemeData::of(w).textTheme.bodyLarge;
    }, "moderation_history_empty");
    empty->setAlignment(Qt::AlignCenter);
    // Half the window's height, 400 in a window 800 high, so that the centred text stands away
    // from the top.
    empty->setMinimumHeight(window() ? window()->height() / 2 : 300);
    column->addWidget(empty);
    column->addStretch(1);
    return list;
  }
  column->setContentsMargins(16, 12, 16, 12);
  column->setSpacing(12);
  for (const ModerationHistoryEvent& event : *m_events) {
    column->addWidget(new ModerationHistoryTile(event));
  }
  auto* footer = new QWidget;
  auto* box = new QVBoxLayout(footer);
  box->setContentsMargins(16, 16, 16, 16);
  const QPointer<ModerationHistoryContent> self(this);
  // At most one of the three goes into the footer. After the last page it holds none and leaves
  // just its margins.
  if (m_loading) {
    auto* indicator = new CircularProgressIndicator;
    indicator->setObjectName("moderation_history_loading_more");
    box->addWidget(indicator, 0, Qt::AlignHCenter);
  } else if (m_error) {
    // Asks for the failed page again and keeps the events already shown.
    auto* retry = new AppTextButton(texts.global_retry(), [self] {
      if (self) runDetached(self->load(false), QStringLiteral("Loading a member's moderation history"));
    });
    retry->setObjectName("moderation_history_retry");
    box->addWidget(retry, 0, Qt::AlignHCenter);
  } else if (m_nextOffset) {
    auto* more = new AppTextButton(texts.global_see_more(), [self] {
      if (self) runDetached(self->load(false), QStringLiteral("Loading a member's moderation history"));
    });
    more->setObjectName("moderation_history_see_more");
    box->addWidget(more, 0, Qt::AlignHCenter);
  }
  column->addWidget(footer);
  column->addStretch(1);
  return list;
}

#include "moc_moderation_history_content.cpp"
