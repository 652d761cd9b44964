/*
 * Tells a tap from a long press with one scheduled callback: a left press starts the timer, the
 * release cancels it, and a flag set by the callback keeps that release from opening the profile
 * as well. The avatar is filled from the profile cache on construction and again whenever the
 * cache reports a change. The invitation's own picture is used only by the long press, when no
 * profile is cached.
 */
#include "quitter/usecase/buddies/ui/buddy_row.h"

#include <QHBoxLayout>
#include <QMouseEvent>

#include "common/theme/app_theme_data.h"
#include "common/theme/one_line_text_label.h"
#include "common/widget/layout/app_hero.h"
#include "platform/service_registry.h"
#include "quitter/usecase/buddies/ui/buddy_invitation_button.h"
#include "quitter/usecase/community/api/community_screens.h"
#include "quitter/usecase/community/api/public_users_profile_cache.h"
#include "quitter/usecase/profile/api/avatar_url_generator.h"
#include "quitter/widgets/avatar_circle.h"

namespace {
constexpr std::chrono::milliseconds kBuddyRowLongPress{500};
}  // namespace

BuddyRow::BuddyRow(BuddiesInvitation invitation, bool showButton, QWidget* parent)
    : QWidget(parent),
      m_invitation(std::move(invitation)),
      m_avatar(new AvatarCircle(24)),
      m_scheduler(Scheduler::current()) {
  setObjectName("buddy_row");
  setMaximumWidth(800);
  setCursor(Qt::PointingHandCursor);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(16, 8, 16, 8);
  layout->setSpacing(0);
  layout->addWidget(new AppHero(QString::number(m_invitation.id), m_avatar));
  layout->addSpacing(16);
  auto* nick = new OneLineTextLabel(m_invitation.otherNick, [](const QWidget* w) {
    AppTextStyle style = AppThemeData::of(w).textTheme.bodyLarge;
    style.size = 16;
    style.weight = 500;
    return style;
  });
  nick->setObjectName("buddy_row_nick");
  layout->addWidget(nick, 1);
  if (showButton) layout->addWidget(new BuddyInvitationButton(m_invitation.otherNick, false));
  showCachedPicture();
  connect(getIt<PublicUsersProfileCache>().get(), &PublicUsersProfileCache::changed, this,
          &BuddyRow::showCachedPicture);
}

// The pending callback captures this, so it has to be cancelled before the row goes.
BuddyRow::~BuddyRow() { cancelLongPress(); }

// Without a cached profile the picture is set to none, even if the invitation carries one.
void BuddyRow::showCachedPicture() {
  const std::optional<PublicUserProfile> profile =
      getIt<PublicUsersProfileCache>()->load(m_invitation.otherNick);
  m_avatar->setNetworkPicture(
      profile ? AvatarUrlGenerator().smallSizeUrl(profile->avatar) : std::nullopt);
}

void BuddyRow::cancelLongPress() {
  if (m_longPress) m_scheduler->cancel(*m_longPress);
  m_longPress.reset();
}

void BuddyRow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  m_longPressed = false;
  cancelLongPress();
  m_longPress = m_scheduler->schedule(kBuddyRowLongPress, [this] {
    // The callback has fired, so its id is dropped first and a later cancelLongPress() has nothing
    // to cancel.
    m_longPress.reset();
    m_longPressed = true;
    const std::optional<PublicUserProfile> profile =
        getIt<PublicUsersProfileCache>()->load(m_invitation.otherNick);
    // A cached profile wins even when it has no avatar: then nothing opens, and the invitation's
    // picture is not tried.
    const std::optional<QString> avatar = profile ? profile->avatar : m_invitation.otherAvatar;
    if (avatar) getIt<CommunityScreens>()->showFullscreenAvatar(this, *avatar);
  });
}

void BuddyRow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  cancelLongPress();
  // Released after 300 ms inside the row, this is a tap; after 600 ms the flag is already set and
  // the release does nothing. Dragging out of the row before letting go also gives up the tap.
  if (m_longPressed || !rect().contains(event->position().toPoint())) return;
  getIt<CommunityScreens>()->openProfile(this, m_invitation.otherNick, PublicUserProfileSource::chat);
}

#include "moc_buddy_row.cpp"
