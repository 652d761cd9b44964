#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <memory>
#include <optional>

#include "quitter/usecase/moderation/queue/reported_messages_page.h"
#include "quitter/usecase/moderation/queue/reported_messages_use_case.h"

// One list of the moderation queue: its pages merged by message (a group seen again replaces its
// card in place), the total and the cursor of older pages. Only the newest refresh, or a page of
// older ones asked for within it, changes the list; replies after `dispose` change nothing.
class ReportedMessagesController : public QObject {
  Q_OBJECT
 public:
  ReportedMessagesController(std::shared_ptr<ReportedMessagesUseCase> useCase,
                             std::optional<QString> reportedNick,
                             std::optional<QString> reporterNick, std::optional<bool> banned,
                             QObject* parent = nullptr);

  const QList<ReportedMessageGroup>& items() const { return m_items; }
  // None until the first page arrived.
  std::optional<qint64> totalCount() const { return m_totalCount; }
  std::optional<qint64> nextCursor() const { return m_nextCursor; }
  bool isLoading() const { return m_loading; }
  bool isLoadingMore() const { return m_loadingMore; }
  bool loadFailed() const { return m_loadFailed; }
  bool lastFailureWasLoadMore() const { return m_lastFailureWasLoadMore; }
  bool hasLoaded() const { return m_totalCount.has_value(); }

  // Always starts again from the newest page; a load under way becomes stale.
  QCoro::Task<> refresh();
  // Nothing while there is no older page or a load runs.
  QCoro::Task<> loadMore();
  // What the load error's retry does: the kind of load that failed.
  QCoro::Task<> retry();
  void dispose();

 signals:
  void changed();

 private:
  QCoro::Task<> load(bool reset);

  std::shared_ptr<ReportedMessagesUseCase> m_useCase;
  std::optional<QString> m_reportedNick;
  std::optional<QString> m_reporterNick;
  std::optional<bool> m_banned;
  QList<ReportedMessageGroup> m_items;
  std::optional<qint64> m_totalCount;
  std::optional<qint64> m_nextCursor;
  int m_generation = 0;
  bool m_disposed = false;
  bool m_loading = false;
  bool m_loadingMore = false;
  bool m_loadFailed = false;
  bool m_lastFailureWasLoadMore = false;
};
