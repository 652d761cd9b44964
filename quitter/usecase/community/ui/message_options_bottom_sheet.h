#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class QWidget;

// A message's options: mute its author (when muting is available) and report the message.
class MessageOptionsBottomSheet {
 public:
  enum class Choice { mute, report };

  // `text` is the message as shown, which the report carries to the moderators.
  static void show(QWidget* context, const QString& nick, qint64 messageId, const QString& text);
  // Completes once the sheet closed and the chosen action started.
  static QCoro::Task<> showAndAct(QWidget* context, QString nick, qint64 messageId, QString text);
};
