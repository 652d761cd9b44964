#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "quitter/usecase/moderation/queue/reported_message_card.h"

class AppScrollArea;
class QStackedLayout;
class ReportedMessagesController;

// One list of the moderation queue, following its controller: a spinner until the first page,
// then the header of a history, one card per message, and a footer with the load error and its
// retry, the empty text, the older-page button or its spinner. Pulling it down refreshes.
class ReportedMessagesListView : public QWidget {
  Q_OBJECT
 public:
  struct History {
    std::optional<QString> authorNick;
    std::optional<QString> reporterNick;
  };

  // `dismissing` tells whether a message's dismissal runs now.
  ReportedMessagesListView(ReportedMessagesController* controller, History history,
                           ReportedMessageCardActions actions,
                           std::function<bool(qint64 messageId)> dismissing,
                           QWidget* parent = nullptr);

  // Builds the list again from the controller (a dismissal started or ended).
  void rebuild();

 private:
  QWidget* buildList();
  QWidget* buildFooter();

  ReportedMessagesController* m_controller;
  History m_history;
  ReportedMessageCardActions m_actions;
  std::function<bool(qint64)> m_dismissing;
  QStackedLayout* m_stack;
  QWidget* m_spinner;
  AppScrollArea* m_scroll;
};
