/*
 * Shows the user's own picture as an app bar button and opens the my-profile screen on a left
 * click. mouseReleaseEvent() filters the click and calls open(), which runs the before action,
 * pushes the screen as a detached task and then runs the after action.
 */
#include "quitter/usecase/profile/ui/avatar/avatar_app_bar_widget.h"

#include <QHBoxLayout>
#include <QMouseEvent>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/layout/app_hero.h"
#include "platform/detached_task.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/profile/ui/avatar/my_avatar_widget.h"

AvatarAppBarWidget::AvatarAppBarWidget(ComingFrom comingFrom, std::function<void()> onBeforeOpen,
                                       std::function<void()> onAfterOpen, QWidget* parent)
    : LocalizedWidget(parent),
      m_comingFrom(comingFrom),
      m_onBeforeOpen(std::move(onBeforeOpen)),
      m_onAfterOpen(std::move(onAfterOpen)) {
  setObjectName("avatar_app_bar_button");
  setCursor(Qt::PointingHandCursor);
  // An icon button's box, the picture in its middle.
  setFixedSize(48, 48);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new AppHero(QStringLiteral("0"), new MyAvatarWidget), 0, Qt::AlignCenter);
}

void AvatarAppBarWidget::retranslate(const AppLocalizations& texts) {
  setToolTip(texts.community_section_title_profile());
}

void AvatarAppBarWidget::open() {
  // Called without an empty check, unlike m_onAfterOpen, so the constructor must be given a
  // callable here.
  m_onBeforeOpen();
  const QString from = m_comingFrom == ComingFrom::home ? QStringLiteral("home")
                                                        : QStringLiteral("community");
  QWidget* profile = AppScreens::create({ScreenNames::kMyProfile, {{"comingFrom", from}}},
                                        ScreenNames::kMyProfile);
  // The push is not awaited, so the after action runs without waiting for the user to leave the
  // profile.
  runDetached(AppNavigator(this).push(profile), "my profile");
  if (m_onAfterOpen) m_onAfterOpen();
}

void AvatarAppBarWidget::mouseReleaseEvent(QMouseEvent* event) {
  // A press that is dragged off the button and released outside it opens nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) open();
}

#include "moc_avatar_app_bar_widget.cpp"
