#include "quitter/usecase/profile/profile_widgets_factory.h"

#include "quitter/usecase/profile/ui/avatar/avatar_app_bar_widget.h"

QWidget* ProfileWidgetsFactory::createAvatarAppBarWidget(QWidget* parent, ComingFrom comingFrom,
                                                         std::function<void()> onBeforeOpen,
                                                         std::function<void()> onAfterOpen) {
  return new AvatarAppBarWidget(comingFrom, std::move(onBeforeOpen), std::move(onAfterOpen), parent);
}
