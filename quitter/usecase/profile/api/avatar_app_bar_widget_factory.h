#pragma once

#include <functional>

#include "quitter/usecase/profile/api/coming_from.h"

class QWidget;

// The app-bar button with the user's own picture that opens the my-profile screen (the home's
// and the community's app bars place it). Registered by the profile feature.
class AvatarAppBarWidgetFactory {
 public:
  virtual ~AvatarAppBarWidgetFactory() = default;
  // `onBeforeOpen` runs before the screen is pushed, `onAfterOpen` (when given) right after,
  // without waiting for it to close.
  virtual QWidget* createAvatarAppBarWidget(QWidget* parent, ComingFrom comingFrom,
                                            std::function<void()> onBeforeOpen,
                                            std::function<void()> onAfterOpen = {}) = 0;
};
