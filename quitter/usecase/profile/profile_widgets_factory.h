#pragma once

#include "quitter/usecase/profile/api/avatar_app_bar_widget_factory.h"

// What the profiles place in other features' screens: the app bar's avatar button.
class ProfileWidgetsFactory : public AvatarAppBarWidgetFactory {
 public:
  QWidget* createAvatarAppBarWidget(QWidget* parent, ComingFrom comingFrom,
                                    std::function<void()> onBeforeOpen,
                                    std::function<void()> onAfterOpen) override;
};
