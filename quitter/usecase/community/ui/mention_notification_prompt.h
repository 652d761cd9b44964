#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class QWidget;

// After the user mentions someone, offers to turn notifications on so that they hear the answer:
// only for a mention of someone else, on the prompt's cadence, and while notifications are off.
class MentionNotificationPrompt {
 public:
  static void offer(QWidget* context, const QString& sentText);
  static QCoro::Task<> offerAndWait(QWidget* context, QString sentText);
  // The dialog alone: true when the user asked for notifications.
  static QCoro::Task<bool> showDialog(QWidget* context, QString nick);
};
