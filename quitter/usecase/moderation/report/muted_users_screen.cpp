/*
 * Shows the muted nicks as rows, or an empty case when there are none, and lets the user open a
 * profile or unmute from a row. The screen draws from its own copy of the nicks, and rebuild()
 * replaces the whole content whenever that copy changes. load() takes a new copy from the store,
 * while unmute() removes the nick from the store and then from the copy. Both coroutines can
 * outlive the screen, so after each wait they check that it still exists before touching it.
 */
#include "quitter/usecase/moderation/report/muted_users_screen.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "common/assets/common_assets.h"
#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/one_line_text_label.h"
#include "common/widget/app_snackbar.h"
#include "common/widget/app_svg.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_outline_button.h"
#include "common/widget/button/round_corners_inkwell.h"
#include "common/widget/dialogs/yes_no_dialog.h"
#include "common/widget/layout/app_divider.h"
#include "common/widget/layout/app_hero.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "common/widget/small_avatar_url_source.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/community/api/muted_users_database.h"
#include "quitter/usecase/community/api/public_users_profile_cache.h"
#include "quitter/usecase/moderation/circle_picture.h"
#include "quitter/usecase/moderation/moderation_assets.h"
#include "quitter/usecase/moderation/plain_text_label.h"

namespace {

// The placeholder, and over it the small picture of a profile already cached in this run.
QWidget* mutedUserAvatar(const QString& nick) {
  initCommonAssets();
  std::optional<QUrl> picture;
  ServiceRegistry& registry = ServiceRegistry::instance();
  // Both services are needed, one for the profile and one for the small picture's address. If
  // either is not registered, or the profile or its avatar is missing, the picture stays empty and
  // the placeholder is used.
  if (registry.isRegistered<PublicUsersProfileCache>() &&
      registry.isRegistered<SmallAvatarUrlSource>()) {
    const auto profile = getIt<PublicUsersProfileCache>()->load(nick);
    if (profile && profile->avatar) {
      picture = getIt<SmallAvatarUrlSource>()->smallSizeUrl(*profile->avatar);
    }
  }
  auto* avatar =
      new CirclePicture(48, picture, QImage(":/packages/common/assets/chat/avatar.png"));
  avatar->setObjectName("muted_user_avatar");
  // The tag depends on the nick alone, so a row keeps its tag when the list is rebuilt.
  return new AppHero(QString::number(qHash(nick)), avatar);
}

}  // namespace

MutedUsersScreen::MutedUsersScreen(std::shared_ptr<MutedUsersDatabase> mutedUsers, QWidget* parent)
    : QWidget(parent), m_mutedUsers(std::move(mutedUsers)) {
  setObjectName("muted_users_screen");
  initModerationAssets();
  auto* body = new QWidget;
  // Kept so that rebuild() can swap the content while the scaffold and its title stay.
  m_body = new QVBoxLayout(body);
  m_body->setContentsMargins(0, 0, 0, 0);
  auto* scaffold = new AppScaffold({.title = appTexts(this).muted_users_title(), .body = body});
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(scaffold);
  load();
}

void MutedUsersScreen::load() {
  // The store answers from memory at once; the screen keeps a copy of its own.
  m_nicks = m_mutedUsers->mutedUsers();
  rebuild();
}

void MutedUsersScreen::rebuild() {
  // Deleted later and not at once, because a click handler of a row in the old content may still
  // be running. On the first call there is nothing to delete.
  if (m_content) m_content->deleteLater();
  m_content = m_nicks.isEmpty() ? buildEmptyCase() : buildList();
  m_body->addWidget(m_content);
}

QWidget* MutedUsersScreen::buildEmptyCase() {
  const AppLocalizations& texts = appTexts(this);
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(32, 8, 32, 8);
  column->setSpacing(0);
  // This stretch and the one at the end share the free height, which centres the picture and texts
  // vertically.
  column->addStretch(1);
  column->addWidget(AppSvg::asset("packages/common/assets/buddies/buddies_empty_case.svg",
                                  {.width = 240}),
                    0, Qt::AlignHCenter);
  column->addSpacing(16);
  auto* title = plainTextLabel(texts.muted_users_empty_case(), emptyStateTitleStyle,
                               "muted_users_empty_case");
  title->setAlignment(Qt::AlignCenter);
  column->addWidget(title);
  column->addSpacing(8);
  auto* text = plainTextLabel(texts.muted_users_empty_case_body(), [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.bodyMedium;
  });
  text->setAlignment(Qt::AlignCenter);
  column->addWidget(text);
  column->addStretch(1);
  auto* scroll = new AppScrollArea(box);
  scroll->setObjectName("muted_users_empty");
  return scroll;
}

QWidget* MutedUsersScreen::buildList() {
  auto* list = new QWidget;
  auto* column = new QVBoxLayout(list);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  for (qsizetype i = 0; i < m_nicks.size(); ++i) {
    // The divider goes above each row but the first, so three nicks get two dividers and none
    // hangs below the last.
    if (i > 0) column->addWidget(new AppMaxWidthContainer(new AppDivider));
    column->addWidget(new AppMaxWidthContainer(buildRow(m_nicks.at(i))));
  }
  column->addWidget(new SafeBottomBox);
  // Takes up the spare height, so a short list stays at the top instead of spreading out.
  column->addStretch(1);
  auto* scroll = new AppScrollArea(list);
  scroll->setObjectName("muted_users_list");
  return scroll;
}

QWidget* MutedUsersScreen::buildRow(const QString& nick) {
  const AppLocalizations& texts = appTexts(this);
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(16, 8, 16, 8);
  layout->setSpacing(16);
  layout->addWidget(mutedUserAvatar(nick));
  // The "@" is for display only; the handlers below pass the bare nick, which is the form the
  // store holds.
  auto* name = new OneLineTextLabel("@" + nick, [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.bodyLarge.merge(AppTextStyle{.weight = 500, .size = 16});
  });
  name->setObjectName("muted_user_nick");
  name->setTextFormat(Qt::PlainText);
  layout->addWidget(name, 1);
  // Adds 8 - 16 = -8 to the regular spacing of 16, so the button sits 8 from the name while the
  // avatar keeps its 16.
  layout->addSpacing(8 - layout->spacing());
  // The nick is captured by value because the parameter refers into m_nicks, which load() and
  // unmute() change. The method needs "this->" since the local button has the same name.
  auto* unmute = new AppOutlineButton(texts.muted_users_unmute(), [this, nick] {
    runDetached(this->unmute(nick), QStringLiteral("Unmuting a member"));
  });
  unmute->setObjectName("muted_user_unmute");
  layout->addWidget(unmute);
  auto* tile = new RoundCornersInkWell(row, [this, nick] {
    runDetached(openProfile(nick), QStringLiteral("Opening a muted member's profile"));
  });
  tile->setObjectName("muted_user_" + nick);
  return tile;
}

// Takes the nick by value, as the row that started it may be gone before the profile closes. The
// list is loaded again on return even if nothing changed there.
QCoro::Task<> MutedUsersScreen::openProfile(QString nick) {
  QPointer<MutedUsersScreen> self(this);
  QWidget* profile = AppScreens::create(
      RouteTarget{ScreenNames::kPublicUserProfile,
                  {{"nick", nick}, {"source", QStringLiteral("mutedUsersList")}}},
      ScreenNames::kPublicUserProfile);
  co_await AppNavigator(this).push(profile);
  // A member unmuted on the profile leaves the list.
  if (self) load();
}

QCoro::Task<> MutedUsersScreen::unmute(QString nick) {
  QPointer<MutedUsersScreen> self(this);
  const AppLocalizations& texts = appTexts(this);
  const QString handle = "@" + nick;
  bool confirmed = false;
  // The callback only sets a flag, so cancelling or closing the dialog leaves it false and ends
  // the coroutine below. For the nick "ana" the question names "@ana", while the store is given
  // "ana".
  YesNoDialog dialog(this, texts.muted_users_unmute(), texts.muted_users_unmute_confirmation(handle),
                     [&confirmed] { confirmed = true; });
  co_await dialog.show();
  if (!self || !confirmed) co_return;
  // Holds the store through the removal even if the screen is closed in the meantime.
  const std::shared_ptr<MutedUsersDatabase> mutedUsers = m_mutedUsers;
  co_await mutedUsers->remove(nick);
  if (!self) co_return;
  // Reached only when the store has removed the nick; if that throws, the row stays. A nick that a
  // load() has already dropped is simply not found here.
  m_nicks.removeOne(nick);
  rebuild();
  AppSnackBar(this).show(appTexts(this).muted_users_unmute_done(handle));
}

#include "moc_muted_users_screen.cpp"
