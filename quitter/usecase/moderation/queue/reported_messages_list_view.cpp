/*
 * Turns the state of a controller into widgets by building the list again whenever it signals a
 * change. A stack holds two pages, the spinner and the scroll area, and rebuild picks between them
 * by whether a load has succeeded or failed. Cards and footer are made anew from the controller
 * rather than updated in place. Presses in the footer go back to the controller as detached tasks,
 * whose changes arrive through the same signal.
 */
#include "quitter/usecase/moderation/queue/reported_messages_list_view.h"

#include <QStackedLayout>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_outline_button.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/circular_progress_indicator.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/layout/pull_to_refresh.h"
#include "platform/detached_task.h"
#include "quitter/usecase/moderation/plain_text_label.h"
#include "quitter/usecase/moderation/queue/reported_messages_controller.h"
#include "quitter/usecase/moderation/scroll_content.h"

ReportedMessagesListView::ReportedMessagesListView(ReportedMessagesController* controller,
                                                   History history,
                                                   ReportedMessageCardActions actions,
                                                   std::function<bool(qint64)> dismissing,
                                                   QWidget* parent)
    : QWidget(parent),
      m_controller(controller),
      m_history(std::move(history)),
      m_actions(std::move(actions)),
      m_dismissing(std::move(dismissing)) {
  m_stack = new QStackedLayout(this);
  m_spinner = new QWidget;
  auto* centre = new QVBoxLayout(m_spinner);
  auto* indicator = new CircularProgressIndicator;
  indicator->setObjectName("reported_messages_progress");
  centre->addWidget(indicator, 0, Qt::AlignCenter);
  m_stack->addWidget(m_spinner);
  m_scroll = new AppScrollArea;
  m_scroll->setObjectName("reported_messages_list");
  // A guarded pointer, as the pull callback holds the controller without owning it and must do
  // nothing once that is gone.
  new PullToRefresh(m_scroll, [controller = QPointer<ReportedMessagesController>(controller)]()
                                  -> QCoro::Task<> {
    if (controller) co_await controller->refresh();
  });
  m_stack->addWidget(m_scroll);
  connect(controller, &ReportedMessagesController::changed, this,
          &ReportedMessagesListView::rebuild);
  // Shows the controller's present state at once, which may already be loaded; no signal would
  // come for that.
  rebuild();
}

void ReportedMessagesListView::rebuild() {
  // A failed first load leaves the total unset, so loadFailed is tested too; otherwise the spinner
  // would stay and the footer's retry would not show.
  if (!m_controller->hasLoaded() && !m_controller->loadFailed()) {
    m_stack->setCurrentWidget(m_spinner);
    return;
  }
  replaceScrollContent(m_scroll, buildList());
  m_stack->setCurrentWidget(m_scroll);
}

QWidget* ReportedMessagesListView::buildList() {
  const AppLocalizations& texts = appTexts(this);
  auto* list = new QWidget;
  auto* column = new QVBoxLayout(list);
  column->setContentsMargins(16, 20, 16, 20);
  column->setSpacing(28);
  // No total exists after a failed first load, and then the header is left out.
  if (const auto total = m_controller->totalCount()) {
    std::optional<QString> header;
    if (m_history.authorNick) header = texts.admin_reports_author_messages(*total);
    // With both nicks set the reporter's text wins; with neither, as in the queue, there is no
    // header.
    if (m_history.reporterNick) header = texts.admin_reports_reporter_messages(*total);
    if (header) {
      auto* label = plainTextLabel(*header, [](const QWidget* w) {
        return AppThemeData::of(w).textTheme.titleMedium;
      }, "reported_messages_header");
      label->setAlignment(Qt::AlignCenter);
      column->addWidget(label);
    }
  }
  for (const ReportedMessageGroup& group : m_controller->items()) {
    // Whether a dismissal runs is asked once, while the card is built, so its start or end shows
    // only after another rebuild.
    column->addWidget(new ReportedMessageCard(group, m_history.authorNick, m_history.reporterNick,
                                              m_dismissing(group.messageId()), m_actions));
  }
  column->addWidget(buildFooter());
  column->addStretch(1);
  return list;
}

QWidget* ReportedMessagesListView::buildFooter() {
  const AppLocalizations& texts = appTexts(this);
  auto* footer = new QWidget;
  auto* column = new QVBoxLayout(footer);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(8);
  const QPointer<ReportedMessagesController> controller(m_controller);
  // An error ends the footer here: the empty text would claim there are no reports, and the retry
  // stands in for the older-page button.
  if (m_controller->loadFailed()) {
    auto* error = plainTextLabel(texts.admin_reports_load_error(), [](const QWidget* w) {
      return AppThemeData::of(w).textTheme.bodyMedium;
    }, "reported_messages_load_error");
    error->setAlignment(Qt::AlignCenter);
    column->addWidget(error);
    auto* retry = new AppTextButton(texts.global_retry(), [controller] {
      if (controller) runDetached(controller->retry(), QStringLiteral("Loading reported messages"));
    });
    retry->setObjectName("reported_messages_retry");
    column->addWidget(retry, 0, Qt::AlignHCenter);
    return footer;
  }
  if (m_controller->items().isEmpty()) {
    auto* empty = plainTextLabel(texts.admin_reports_empty(), [](const QWidget* w) {
      return AppThemeData::of(w).textTheme.bodyMedium;
    }, "reported_messages_empty");
    empty->setAlignment(Qt::AlignCenter);
    column->addWidget(empty);
  }
  // The spinner takes the button's place, so it can't be pressed again while an older page loads.
  // With neither a load nor a cursor the footer offers no control, as there is no older page.
  if (m_controller->isLoadingMore()) {
    auto* indicator = new CircularProgressIndicator;
    indicator->setObjectName("reported_messages_loading_more");
    column->addWidget(indicator, 0, Qt::AlignHCenter);
  } else if (m_controller->nextCursor()) {
    auto* older = new AppOutlineButton(texts.admin_reports_load_older(), [controller] {
      if (controller) {
        runDetached(controller->loadMore(), QStringLiteral("Loading older reported messages"));
      }
    });
    older->setObjectName("reported_messages_load_older");
    column->addWidget(older, 0, Qt::AlignHCenter);
  }
  return footer;
}

#include "moc_reported_messages_list_view.cpp"
