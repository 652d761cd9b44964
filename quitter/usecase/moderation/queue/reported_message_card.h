#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "quitter/usecase/moderation/queue/reported_messages_page.h"

class ChipButton;
class QLabel;

// Where a card's buttons lead; each names the member it is for.
struct ReportedMessageCardActions {
  std::function<void(const QString& nick)> authorHistory;
  std::function<void(const QString& nick)> reporterHistory;
  std::function<void(const QString& nick)> viewProfile;
  std::function<void(const QString& nick)> messageHistory;
  std::function<void(const QString& nick)> moderationHistory;
  std::function<void(qint64 messageId)> dismiss;
};

// One reported message of the moderation queue: the author and their state, the message and its
// translation, the dismissal, the reasons and counts, and every reporter with their reports.
class ReportedMessageCard : public QWidget {
  Q_OBJECT
 public:
  // `authorHistoryOf`/`reporterHistoryOf`: the nick whose history the list shows, if any.
  ReportedMessageCard(const ReportedMessageGroup& group, std::optional<QString> authorHistoryOf,
                      std::optional<QString> reporterHistoryOf, bool dismissing,
                      ReportedMessageCardActions actions, QWidget* parent = nullptr);

  qint64 messageId() const { return m_messageId; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* buildHead(const ReportedMessageGroup& group);
  QWidget* buildMessage(const ReportedMessageGroup& group);
  QWidget* buildDismiss(bool dismissing);
  QWidget* buildReasons(const ReportedMessageGroup& group);
  QWidget* buildReporters(const ReportedMessageGroup& group);
  QWidget* buildReporter(const ReportedMessageGroup& group, const QString& reporter,
                         bool labelEachReport);
  QWidget* memberButtons(const QString& nick, const QColor& foreground);

  qint64 m_messageId;
  std::optional<QString> m_authorHistoryOf;
  std::optional<QString> m_reporterHistoryOf;
  ReportedMessageCardActions m_actions;
};
