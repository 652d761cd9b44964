/*
 * Shows the user's smoke-free time, counts and public profile, and rebuilds the whole page
 * whenever something may have changed. The stats and the busy flag live in members, while the
 * account, the quitter and the cached profile are read anew at each rebuild. A ticker recalculates
 * the stats every second, and that rebuild also picks up a profile which has meanwhile reached the
 * cache. Sharing, signing in and loading the profile are coroutines, so code that goes on after a
 * wait must first check that the screen still exists.
 */
#include "quitter/usecase/profile/ui/my_profile/my_profile_screen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/navigation/navigator.h"
#include "common/navigation/route.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_flat_button.h"
#include "common/widget/button/app_icon_button.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/circular_progress_indicator.h"
#include "common/widget/foreground_ticker.h"
#include "common/widget/layout/app_hero.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/layout/app_top_screen_padding_on_dark_mode.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/data/current_quitter.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/achievements/api/achievement_repository.h"
#include "quitter/usecase/community/api/community_streams.h"
#include "quitter/usecase/community/api/draft_message_database.h"
#include "quitter/usecase/community/api/public_user_profile_use_case.h"
#include "quitter/usecase/community/api/public_users_profile_cache.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/health/api/health_improvement_repository.h"
#include "quitter/usecase/profile/profile_log.h"
#include "quitter/usecase/profile/ui/avatar/avatar_picker.h"
#include "quitter/usecase/profile/ui/avatar/my_avatar_widget.h"
#include "quitter/usecase/profile/ui/edit/edit_profile_screen.h"
#include "quitter/usecase/profile/ui/my_profile/my_profile_choose_nick_card.h"
#include "quitter/usecase/profile/ui/my_profile/my_profile_menu_manager.h"
#include "quitter/usecase/profile/ui/my_profile/my_profile_please_sign_in.h"
#include "quitter/usecase/profile/ui/my_profile/my_profile_public_data.h"
#include "quitter/usecase/profile/ui/my_profile/stats_value.h"
#include "quitter/usecase/profile/ui/public_profile/head_icons.h"
#include "quitter/usecase/stats/api/quit_stats_calculator.h"
#include "quitter/usecase/stats/api/quit_stats_view_model_mapper.h"
#include "quitter/usecase/stats/api/quit_time_fields_mapper.h"
#include "quitter/usecase/stats/api/share_stats_text_generator.h"

namespace {

constexpr char32_t kMyProfileEditIcon = 0xE21A;

// The own profile's fresh copy lands in the cache; a failure only leaves the spinner.
QCoro::Task<> loadOwnPublicProfile(QString nick) {
  // The coroutine owns its copy of the nick, so it does not depend on the credentials staying
  // unchanged while it waits.
  try {
    // Held in a local so that the use case lives until the awaited call has finished.
    const std::shared_ptr<PublicUserProfileUseCase> useCase = getIt<PublicUserProfileUseCase>();
    co_await useCase->launch(nick);
  } catch (const std::exception& failure) {
    qCDebug(lcProfile) << "Own public profile not loaded:" << failure.what();
  }
}

}  // namespace

// The layout has to be set before any rebuild, because rebuild() adds the page to it. The
// constructor calculates the stats and starts the profile load, but does not itself call
// rebuild().
MyProfileScreen::MyProfileScreen(ComingFrom comingFrom, QWidget* parent)
    : LocalizedWidget(parent),
      m_comingFrom(comingFrom),
      m_ticker(new ForegroundTicker(std::chrono::seconds(1), [this] { tick(); }, this)) {
  setObjectName("my_profile_screen");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  calculateStats();
  updatePublicProfile();
  m_ticker->start();
  // Signing in, signing out or choosing a nick changes what the page offers, so it is rebuilt at
  // once instead of at the next tick. With this screen as the receiver, the connection ends when
  // the screen is destroyed.
  connect(getIt<CredentialsDatabase>().get(), &CredentialsDatabase::changed, this,
          &MyProfileScreen::rebuild);
}

// Takes one reading of the clock and derives both counts from the same stats, so the figures on
// the page agree with each other. Without a quitter the stats are cleared, and buildHead() then
// shows no time columns.
void MyProfileScreen::calculateStats() {
  const std::optional<Quitter>& quitter = currentQuitter();
  if (!quitter) {
    m_stats.reset();
    return;
  }
  m_stats = QuitStatsCalculator(*quitter, getIt<TimeProvider>()->now()).calculate();
  m_healthCount = static_cast<int>(
      getIt<HealthImprovementRepository>()->completedHealthImprovements(*m_stats).size());
  m_achievementCount = static_cast<int>(
      getIt<AchievementRepository>()->unlockedAchievements(*quitter, *m_stats).size());
}

// Needs an account with a nick and otherwise does nothing. The result is not handed back here: it
// goes to the cache, where buildPublicArea() finds it at a later rebuild.
void MyProfileScreen::updatePublicProfile() {
  const std::optional<Credentials>& account = getIt<CredentialsDatabase>()->credentials();
  if (account && account->nick()) runDetached(loadOwnPublicProfile(*account->nick()), "own profile");
}

// The route's page may be this screen or a widget that contains it, so both count. Without a
// navigator or a current route the answer is false.
bool MyProfileScreen::isOnTop() const {
  const Navigator* navigator = Navigator::of(this);
  const Route* top = navigator ? navigator->currentRoute() : nullptr;
  return top && top->page() && (top->page() == this || top->page()->isAncestorOf(this));
}

void MyProfileScreen::tick() {
  // The stats are kept current even while another screen covers this one; only the costly rebuild
  // is skipped. After returning, the page catches up at the next tick.
  calculateStats();
  if (isOnTop()) rebuild();
}

void MyProfileScreen::setBusy(bool busy) {
  // The flag is set before the rebuild because buildHead() reads it to decide on the spinner.
  m_busy = busy;
  rebuild();
}

void MyProfileScreen::onAvatarPressed() {
  // The picker reports back while the picture is being processed, by which time the screen may be
  // gone; the guarded pointer makes such a late report harmless.
  const QPointer<MyProfileScreen> self(this);
  AvatarPicker picker(
      this,
      [self] {
        if (self) self->setBusy(true);
      },
      [self] {
        if (self) self->setBusy(false);
      });
  picker.show();
}

QCoro::Task<> MyProfileScreen::onLoginPressed() {
  const QPointer<MyProfileScreen> self(this);
  QWidget* landing =
      AppScreens::create({ScreenNames::kLoginLanding, {}}, ScreenNames::kLoginLanding);
  // The screen can be destroyed during this wait, so no member may be touched afterwards without
  // the check below.
  co_await AppNavigator(this).push(landing);
  // Loads the profile of the account that may now be signed in. If the user came back without
  // signing in, updatePublicProfile() finds no account and does nothing.
  if (self) updatePublicProfile();
}

void MyProfileScreen::openOwnList(const QString& screen) {
  runDetached(AppNavigator(this).push(AppScreens::create({screen, {}}, screen)), "own list");
}

void MyProfileScreen::openEditScreen() {
  runDetached(AppNavigator(this).push(new EditProfileScreen(0)), "edit profile");
}

// Offers the stats text to the community chat in one of two ways. Coming from the community, the
// text goes to the chat through a stream and this screen closes. Otherwise it is saved as the
// chat's draft and the community screen takes this one's place.
QCoro::Task<> MyProfileScreen::share() {
  const std::optional<Quitter> quitter = currentQuitter();
  if (!quitter) co_return;
  const QPointer<MyProfileScreen> self(this);
  // Calculated from the current time instead of taken from m_stats, which can be as old as the
  // last tick.
  const QuitStats stats = QuitStatsCalculator(*quitter, getIt<TimeProvider>()->now()).calculate();
  const QString text = ShareStatsTextGenerator(appTexts(this), *quitter, stats).generate();
  if (m_comingFrom == ComingFrom::community) {
    getIt<CommunityStreams>()->publishChatMessageField(text);
    AppNavigator(this).pop();
    co_return;
  }
  // The chat puts its draft in its field when it opens.
  const std::shared_ptr<DraftMessageDatabase> draft = getIt<DraftMessageDatabase>();
  // The save must be complete before the community screen is created, or the chat could open with
  // the previous draft.
  co_await draft->save(text);
  // Without this check, a screen closed during the save would be used as the navigator's context
  // below.
  if (!self) co_return;
  QWidget* community = AppScreens::create({ScreenNames::kCommunity, {{"tab", "chat"}}},
                                          QStringLiteral("/communityChat"));
  // A replacement, not a push, so going back from the community does not lead to this profile
  // again.
  runDetached(AppNavigator(this).pushReplacement(community), "community after share");
}

// The passed texts can be ignored because rebuild() fetches the current ones itself.
void MyProfileScreen::retranslate(const AppLocalizations&) { rebuild(); }

QWidget* MyProfileScreen::buildHead(const AppLocalizations& texts) {
  auto* head = new QWidget;
  auto* row = new QHBoxLayout(head);
  row->setContentsMargins(16, 16, 16, 0);
  row->setSpacing(0);
  auto* avatarButton = new AppTextButton(QString(), [this] { onAvatarPressed(); });
  avatarButton->setObjectName("my_profile_avatar_button");
  // A 100-pixel square with a corner radius of 50 makes the button a circle.
  avatarButton->setFixedSize(100, 100);
  avatarButton->setCornerRadius(50);
  // The avatar and the spinner share one grid cell. The spinner is added second and so lies on
  // top.
  auto* stack = new QGridLayout(avatarButton);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->addWidget(new AppHero(QStringLiteral("0"), new MyAvatarWidget(50)), 0, 0);
  if (m_busy) {
    auto* busy = new CircularProgressIndicator(4.0, QColor(Qt::white));
    busy->setObjectName("my_profile_avatar_progress");
    stack->addWidget(busy, 0, 0, Qt::AlignCenter);
  }
  row->addWidget(avatarButton, 0, Qt::AlignTop);
  row->addSpacing(26);
  auto* column = new QVBoxLayout;
  column->setSpacing(0);
  column->addSpacing(8);
  column->addWidget(new ThemedTextLabel(texts.my_profile_time_smoke_free(), [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.titleSmall;
  }));
  column->addSpacing(12);
  auto* figures = new QHBoxLayout;
  figures->setSpacing(16);
  // The old pointers belong to the page about to be replaced, so they are dropped before the new
  // columns are added.
  m_timeColumns.clear();
  std::vector<ValueLabel> columns;
  // Both the quitter and the stats are needed. If either is missing, the list stays empty and the
  // loop below adds nothing.
  if (const std::optional<Quitter>& quitter = currentQuitter(); quitter && m_stats) {
    columns = QuitTimeFieldsMapper().firstColumns(
        texts, QuitStatsViewModelMapper(*quitter, *m_stats).formatQuitTimeFields());
  }
  // Shows at most three columns and copes with fewer: five give indexes 0 to 2, two give 0 and 1.
  for (size_t i = 0; i < 3 && i < columns.size(); ++i) {
    auto* value = new StatsValue;
    value->setObjectName(QStringLiteral("my_profile_time_%1").arg(i));
    value->setValue(columns[i].value, columns[i].label);
    m_timeColumns << value;
    figures->addWidget(value);
  }
  figures->addStretch(1);
  column->addLayout(figures);
  column->addSpacing(4);
  auto* counts = new QHBoxLayout;
  counts->setSpacing(0);
  counts->addWidget(new HeadIcons(QString::number(m_healthCount), QStringLiteral("heart"),
                                  [this] { openOwnList(ScreenNames::kHealthList); }));
  counts->addWidget(new HeadIcons(QString::number(m_achievementCount), QStringLiteral("cup"),
                                  [this] { openOwnList(ScreenNames::kAchievementsList); }));
  counts->addStretch(1);
  column->addLayout(counts);
  row->addLayout(column, 1);
  return head;
}

// Picks one of four contents, and the order of the checks matters. No account gives the sign-in
// card, an account without a nick gives the nick card, a nick with no cached profile gives a
// spinner, and otherwise the profile is shown. Each check allows the next one to dereference what
// it has tested.
QWidget* MyProfileScreen::buildPublicArea(const AppLocalizations& texts) {
  auto* area = new QWidget;
  auto* layout = new QVBoxLayout(area);
  layout->setSpacing(0);
  const std::optional<Credentials>& account = getIt<CredentialsDatabase>()->credentials();
  if (!account) {
    layout->setContentsMargins(8, 0, 8, 0);
    const QPointer<MyProfileScreen> self(this);
    // The coroutine runs on the screen, not on the card, because the card is replaced at the next
    // rebuild while the sign-in is still open.
    layout->addWidget(new MyProfilePleaseSignIn(texts, [self] {
      if (self) runDetached(self->onLoginPressed(), "sign in from the profile");
    }));
    return area;
  }
  if (!account->nick()) {
    layout->setContentsMargins(16, 0, 16, 0);
    layout->addWidget(new MyProfileChooseNickCard(texts));
    return area;
  }
  // Reads only the cache and starts no load. The spinner stays until a rebuild finds the profile
  // there.
  const std::optional<PublicUserProfile> own = getIt<PublicUsersProfileCache>()->load(*account->nick());
  if (!own) {
    auto* loading = new CircularProgressIndicator;
    loading->setObjectName("my_profile_public_loading");
    layout->addWidget(loading, 0, Qt::AlignHCenter);
    return area;
  }
  layout->setContentsMargins(32, 0, 32, 0);
  layout->addWidget(new MyProfilePublicData(*own, texts, [this] { openEditScreen(); }));
  return area;
}

QWidget* MyProfileScreen::buildShareBar(const AppLocalizations& texts) {
  auto* bar = new QWidget;
  bar->setObjectName("my_profile_share_bar");
  // A plain QWidget does not paint its Window colour unless this is set, so the palette below
  // would have no visible effect without it.
  bar->setAutoFillBackground(true);
  QPalette palette = bar->palette();
  palette.setColor(QPalette::Window, AppThemeData::of(this).cardColor);
  bar->setPalette(palette);
  auto* column = new QVBoxLayout(bar);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* button = new AppFlatButton([this] { runDetached(share(), "share on the community"); }, {},
                                   texts.share_stats_on_the_community_button());
  button->setObjectName("my_profile_share");
  button->setFillsWidth(true);
  auto* padded = new QWidget;
  auto* padding = new QVBoxLayout(padded);
  padding->setContentsMargins(16, 8, 16, 8);
  padding->addWidget(button);
  column->addWidget(new AppMaxWidthContainer(padded));
  // Placed inside the bar but outside the width limit, so the bar's background also covers the
  // space at the bottom.
  column->addWidget(new SafeBottomBox);
  return bar;
}

// Builds a complete new page from the current state and then swaps it for the old one. Widgets of
// a page must therefore not be kept across calls, and anything that has to survive belongs in a
// member of the screen.
void MyProfileScreen::rebuild() {
  const AppLocalizations& texts = appTexts(this);
  const std::optional<Credentials>& account = getIt<CredentialsDatabase>()->credentials();
  const std::optional<Quitter>& quitter = currentQuitter();
  // Sharing needs an account and a quit date that has been reached. A date in the future hides the
  // bar, and it appears at the first rebuild at or after that moment.
  const bool showsShare = account && quitter && quitter->quitDate() <= getIt<TimeProvider>()->now();
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(buildHead(texts));
  layout->addSpacing(36);
  layout->addWidget(buildPublicArea(texts));
  // The bottom space is added once: here at the end of the scrolled content, or within the share
  // bar when that is shown.
  if (!showsShare) layout->addWidget(new SafeBottomBox);
  layout->addStretch(1);
  auto* body = new QWidget;
  auto* bodyLayout = new QVBoxLayout(body);
  bodyLayout->setContentsMargins(0, 0, 0, 0);
  bodyLayout->setSpacing(0);
  bodyLayout->addWidget(new AppTopScreenPaddingOnDarkMode);
  auto* scroll = new AppScrollArea(new AppMaxWidthContainer(column));
  scroll->setObjectName("my_profile_scroll");
  bodyLayout->addWidget(scroll, 1);
  if (showsShare) bodyLayout->addWidget(buildShareBar(texts));
  QList<QWidget*> actions;
  // Editing and the account menu make sense only with an account, so a signed-out user sees no
  // actions.
  if (account) {
    auto* edit = new AppIconButton(kMyProfileEditIcon);
    edit->setObjectName("my_profile_edit");
    edit->setToolTip(texts.preferences_edit_profile());
    connect(edit, &QAbstractButton::clicked, this, [this] { openEditScreen(); });
    // The manager is a temporary; the button it returns carries its own copy.
    actions << edit << MyProfileMenuManager(account->avatar()).buildAppBarActions();
  }
  QWidget* page = new AppScaffold(
      {.title = texts.community_section_title_profile(), .body = body, .actions = actions});
  this->layout()->addWidget(page);
  if (m_page) {
    // Hidden at once so that the layout gives its space to the new page. Deletion waits for the
    // event loop, since this call may come from a handler of a widget on the old page that is
    // still running.
    m_page->hide();
    m_page->deleteLater();
  }
  m_page = page;
}

#include "moc_my_profile_screen.cpp"
