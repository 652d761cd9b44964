#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "platform/scheduler.h"
#include "quitter/usecase/buddies/api/buddies_invitation.h"

class AvatarCircle;

// A peer in a buddy list: the avatar (the cached profile's picture over the default), the nick
// and, when asked, the buddy button. A tap opens the peer's profile, a long press the picture.
class BuddyRow : public QWidget {
  Q_OBJECT
 public:
  BuddyRow(BuddiesInvitation invitation, bool showButton, QWidget* parent = nullptr);
  ~BuddyRow() override;

  const BuddiesInvitation& invitation() const { return m_invitation; }
  AvatarCircle* avatar() const { return m_avatar; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void showCachedPicture();
  void cancelLongPress();

  BuddiesInvitation m_invitation;
  AvatarCircle* m_avatar;
  std::shared_ptr<Scheduler> m_scheduler;
  std::optional<Scheduler::Id> m_longPress;
  bool m_longPressed = false;
};
