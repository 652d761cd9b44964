#pragma once

#include <QList>
#include <QObject>

#include "quitter/usecase/community/chat_row.h"

// The mentions of the signed-in member fetched in this run, newest first, in memory only. One
// in the registry; an account's sign-in and sign-out empty it.
class ChatMentionsDatabase : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  const QList<ChatMention>& mentions() const { return m_mentions; }
  void update(QList<ChatMention> mentions);
  void reset();
  // Drops the mentions written by `nick` (exact comparison); notifies when some went.
  void removeMessagesFrom(const QString& nick);

 signals:
  void changed();

 private:
  QList<ChatMention> m_mentions;
};
