#pragma once

#include "quitter/usecase/profile/api/avatar_app_bar_widget_factory.h"
#include "quitter/usecase/profile/api/external_sections_appbar_bottom_factory.h"

// What the profiles place in other features' screens: the app bar's avatar button and the
// bottom of the lists a public profile opens.
class ProfileWidgetsFactory : public AvatarAppBarWidgetFactory,
                              public ExternalSectionsAppbarBottomFactory {
 public:
  QWidget* createAvatarAppBarWidget(QWidget* parent, ComingFrom comingFrom,
                                    std::function<void()> onBeforeOpen,
                                    std::function<void()> onAfterOpen) override;
  QWidget* createExternalSectionsAppbarBottom(const QString& nick) override;
};
