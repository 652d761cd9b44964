#pragma once

#include "quitter/widgets/avatar_circle.h"

// The user's own picture in a grey circle: signed in, the account's small picture (the default
// without one); signed out, the picture kept on this device, else the default. Follows the
// account and the avatar store.
class MyAvatarWidget : public AvatarCircle {
  Q_OBJECT
 public:
  explicit MyAvatarWidget(double radius = 12, QWidget* parent = nullptr);

 private:
  void follow();
};
