#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "quitter/usecase/community/api/text_element.h"

struct ChatMention;
struct ChatMessage;
class QWidget;

// What a chat or mention row shows of a message; its widget is the user's own row when the
// author is the signed-in nick (exact comparison), else another member's.
struct MessageView {
  enum class Type { message, mention };

  Type type = Type::message;
  qint64 id = 0;
  std::optional<QString> localId;
  QString nick;
  QList<ChatTextElement> elements;
  std::optional<QString> avatar;
  QString locale;
  QDateTime date;
  // Set on the echo that replaces the user's optimistic row.
  bool tickFadesIn = false;

  static MessageView fromMessage(const ChatMessage& message);
  static MessageView fromMention(const ChatMention& mention);

  // The message as written, its pieces joined.
  QString text() const;
  QWidget* build() const;
};
