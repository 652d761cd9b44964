#pragma once

#include <QString>

// Mutes a member on this device: the nick joins the muted list, its messages and mentions leave
// the chat stores, and the open chat drops its rows. Registered with the community's muting.
class MuteUserUsecase {
 public:
  virtual ~MuteUserUsecase() = default;
  // Returns at once.
  virtual void mute(const QString& nick) = 0;
};
