#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QWidget>
#include <memory>
#include <optional>

#include "quitter/usecase/moderation/user/admin_panel_records.h"

class AdminUserRequests;
class AppScrollArea;
class QStackedLayout;

// A member's moderation history, page by page ("See more"), pulled down to load again.
class ModerationHistoryContent : public QWidget {
  Q_OBJECT
 public:
  ModerationHistoryContent(QString targetNick, std::shared_ptr<AdminUserRequests> requests,
                           QWidget* parent = nullptr);

  // From the first page on (`reset`), or the next one; nothing while a load runs.
  QCoro::Task<> load(bool reset);

 private:
  void rebuild();
  QWidget* buildList();

  QString m_targetNick;
  std::shared_ptr<AdminUserRequests> m_requests;
  std::optional<QList<ModerationHistoryEvent>> m_events;
  std::optional<int> m_nextOffset;
  bool m_loading = false;
  bool m_error = false;
  QStackedLayout* m_stack;
  AppScrollArea* m_scroll;
  QWidget* m_state = nullptr;
};
