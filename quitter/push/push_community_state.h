#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// What handling a mention needs of the community's chat.
class PushCommunityState {
 public:
  virtual ~PushCommunityState() = default;

  // Whether this device muted the author `nick` (case-sensitive).
  virtual QCoro::Task<bool> isMuted(QString nick) = 0;
  // Whether the community screen shows its chat tab with the room of `languageCode` selected.
  virtual bool chatTabShowsRoom(const QString& languageCode) const = 0;
  // One more unseen mention, and the missing-mentions reminder rescheduled.
  virtual QCoro::Task<> markMentionUnread() = 0;
};
