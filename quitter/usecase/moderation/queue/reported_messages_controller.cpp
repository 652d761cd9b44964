/*
 * Loads reported messages page by page into one list and emits changed() when a load starts and
 * when it ends. refresh() starts over, loadMore() goes on from the last cursor, and retry()
 * repeats the kind of load that failed last. A generation counter lets a refresh replace loads
 * still under way.
 */
#include "quitter/usecase/moderation/queue/reported_messages_controller.h"

#include <QPointer>

#include "quitter/usecase/moderation/moderation_log.h"

ReportedMessagesController::ReportedMessagesController(
    std::shared_ptr<ReportedMessagesUseCase> useCase, std::optional<QString> reportedNick,
    std::optional<QString> reporterNick, std::optional<bool> banned, QObject* parent)
    : QObject(parent),
      m_useCase(std::move(useCase)),
      m_reportedNick(std::move(reportedNick)),
      m_reporterNick(std::move(reporterNick)),
      m_banned(banned) {}

QCoro::Task<> ReportedMessagesController::refresh() { return load(true); }

QCoro::Task<> ReportedMessagesController::loadMore() {
  // Without a cursor, or during another load, the caller gets a task that does nothing.
  if (!m_nextCursor || m_loadingMore || m_loading) return []() -> QCoro::Task<> { co_return; }();
  return load(false);
}

QCoro::Task<> ReportedMessagesController::retry() { return load(!m_lastFailureWasLoadMore); }

void ReportedMessagesController::dispose() {
  m_disposed = true;
  disconnect(this, &ReportedMessagesController::changed, nullptr, nullptr);
}

QCoro::Task<> ReportedMessagesController::load(bool reset) {
  if (reset) {
    ++m_generation;
    m_loading = true;
    // A load of more pages still under way is now outdated and returns without clearing this flag.
    m_loadingMore = false;
  } else {
    m_loadingMore = true;
  }
  m_loadFailed = false;
  emit changed();
  const int generation = m_generation;
  ReportedMessagesQuery query{m_banned, reset ? std::nullopt : m_nextCursor, m_reportedNick,
                              m_reporterNick};
  // The controller may be destroyed during the wait, so the use case is held by a local copy.
  QPointer<ReportedMessagesController> self(this);
  const std::shared_ptr<ReportedMessagesUseCase> useCase = m_useCase;
  std::optional<ReportedMessagesPage> page;
  try {
    page = co_await useCase->launch(query);
  } catch (const std::exception& e) {
    qCDebug(lcModeration) << "A page of reported messages could not be had:" << e.what();
  } catch (...) {
    qCDebug(lcModeration) << "A page of reported messages could not be had";
  }
  // `self` is tested first because the other two are members. If a refresh raised the generation
  // from 1 to 2, the result of load 1 is dropped here.
  if (!self || m_disposed || generation != m_generation) co_return;
  if (page) {
    QList<ReportedMessageGroup> merged = reset ? QList<ReportedMessageGroup>() : m_items;
    for (const ReportedMessageGroup& group : page->messages) {
      const auto same = std::find_if(merged.begin(), merged.end(), [&](const ReportedMessageGroup& g) {
        return g.messageId() == group.messageId();
      });
      // A message that arrives again is replaced in its place, so overlapping pages create no
      // duplicates.
      if (same != merged.end()) {
        *same = group;
      } else {
        merged << group;
      }
    }
    m_items = merged;
    m_totalCount = page->totalMessageCount;
    m_nextCursor = page->nextBeforeReportId;
  } else {
    // Items and cursor stay as they were, so a retry can go on from the same point.
    m_loadFailed = true;
    m_lastFailureWasLoadMore = !reset;
  }
  m_loading = false;
  m_loadingMore = false;
  emit changed();
}

#include "moc_reported_messages_controller.cpp"
