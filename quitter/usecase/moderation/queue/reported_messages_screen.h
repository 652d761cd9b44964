/*
 * Holds what the queue and the single-person histories share: the services, the optional nicks
 * that choose between the two, and a tab bar, page stack, controllers and lists. Dismissing,
 * opening another screen and opening the ban options are coroutines, so they can wait without
 * blocking the window.
 */
#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QSet>
#include <QWidget>
#include <memory>
#include <optional>

class DismissReportedMessageUseCase;
class ModerationTabBar;
class QStackedWidget;
class ReportedMessagesController;
class ReportedMessagesListView;
class ReportedMessagesUseCase;

// The moderation queue (reports against active and against banned authors, a tab each), or with
// a nick the reports against one author or made by one reporter.
class ReportedMessagesScreen : public QWidget {
  Q_OBJECT
 public:
  struct Services {
    std::shared_ptr<ReportedMessagesUseCase> reportedMessages;
    std::shared_ptr<DismissReportedMessageUseCase> dismiss;
  };

  ReportedMessagesScreen(Services services, std::optional<QString> reportedNick = std::nullopt,
                         std::optional<QString> reporterNick = std::nullopt,
                         QWidget* parent = nullptr);
  ~ReportedMessagesScreen() override;

  ReportedMessagesController* currentController() const;
  // The reference is to the screen's own list, so copy it to keep it longer than the screen.
  const QList<ReportedMessagesController*>& controllers() const { return m_controllers; }

 private:
  // An optional that holds an empty nick still counts as given and makes this false.
  bool isQueue() const { return !m_reportedNick && !m_reporterNick; }
  QWidget* buildBody();
  void tabChanged(int index);
  void refreshCurrent();
  QCoro::Task<> openAndRefresh(QWidget* screen);
  QCoro::Task<> dismiss(qint64 messageId);
  QCoro::Task<> openBanOptions();

  Services m_services;
  std::optional<QString> m_reportedNick;
  std::optional<QString> m_reporterNick;
  QList<ReportedMessagesController*> m_controllers;
  QList<ReportedMessagesListView*> m_lists;
  ModerationTabBar* m_tabs = nullptr;
  QStackedWidget* m_pages = nullptr;
  QSet<qint64> m_dismissing;
};
